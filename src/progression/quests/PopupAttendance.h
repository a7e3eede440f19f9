#pragma once

#include "ui/popup/Popup.h"

class AttendanceElement;

// The board of a new player's seven presents: one for each day of the server on which they come, in order.
class PopupAttendance final : public PopupOf<Popup::Type::Attendance> {
 public:
  void Open() override;
  void Close() override;

 private:
  void Build() override;
  void Update() override;
  void UpdateView();
  bool HasPresent() const;

  std::vector<AttendanceElement*> attendanceElements;
  Node* invitation = nullptr;
  Node* countdown = nullptr;
  Node* buttonConfirm = nullptr;
};
