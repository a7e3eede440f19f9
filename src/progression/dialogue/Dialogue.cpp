/*
 * Plays one conversation. Pages are kept sorted by number, and Start and Next step through them,
 * sending the dialogue itself on the event bus for each page. The event of a page serves twice:
 * Content uses it to fill in the page's text, and Finish carries it out if the page is the last.
 * An event on an earlier page therefore only affects the text.
 */
#include "progression/dialogue/Dialogue.h"

#include "core/GameEventManager.h"
#include "core/ResourceManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/guide/Guide.h"
#include "staff/dogs/Hiring.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

// The name of what a page's event would show in the catalogue.
std::optional<std::string> ItemName(std::string_view event, std::string_view param) {
  // A param that is not a number counts as id 0.
  const int id = ParseInt(param).value_or(0);
  if (event == "OPEN_TOOL_DETAIL") return RowOrZeros(SpecDataManager::GetToolSpec(id)).name();
  if (event == "OPEN_STAFF_DETAIL") return RowOrZeros(SpecDataManager::GetStaffSpec(id)).name();
  if (event != "OPEN_DECORATION_DETAIL") return std::nullopt;
  const int type = DecorationData::GetDecoType(param);
  return RowOrZeros(SpecDataManager::GetDecorationSpec(type, DecorationData::GetDecoIndex(param))).name();
}

void RewardHearts(const DialogueSpecData& row) {
  Player().AddCurrency(CurrencyType::Heart, row.dialogue_event_reward_heart);
  // The param of this event is a staff id, and the picture in the reward window is that dog's:
  // param 5 asks for the talker staff_name_5.
  PopupReward::Show(ResourceManager::GetTalkerSprite("staff_name_" + row.dialogue_event_param),
                    PopupReward::AmountText(CurrencyType::Heart, row.dialogue_event_reward_heart));
}

void RunAction(const DialogueSpecData& row) {
  const std::string& event = row.dialogue_event;
  const std::string& param = row.dialogue_event_param;
  if (event == "ADD_GUIDE_INDEX") {
    GamePlay().AddGuideIndex();
  } else if (event == "OPEN_STAFF_DETAIL") {
    // The bus event wants a prefixed key, so param 5 is sent as staff_5. Tools work alike, while a
    // decoration's param goes out as it is.
    GameEventManager::Send(UIEvent::OPEN_STAFF_DETAIL, "staff_" + param);
  } else if (event == "OPEN_TOOL_DETAIL") {
    GameEventManager::Send(UIEvent::OPEN_TOOL_DETAIL, "tool_" + param);
  } else if (event == "OPEN_DECORATION_DETAIL") {
    GameEventManager::Send(UIEvent::OPEN_DECORATION_DETAIL, param);
  } else if (event == "ENROLL_LOGIN_BONUS") {
    GameEventManager::Send(UIEvent::ENROLL_LOGIN_BONUS, param);
  } else if (event == "OPEN_RATING") {
    GamePlay().AddGuideIndex();
    GameEventManager::Send(UIEvent::OPEN_RATING);
  } else if (event == "OPEN_POPUP") {
    // A name that matches no popup type opens nothing.
    if (const auto type = Popup::TypeNamed(param)) PopupManager::OpenPopup(*type);
  } else if (event == "REWARD_HEART") {
    RewardHearts(row);
  }
}

}  // namespace

void Dialogue::AddPage(const DialogueSpecData& row) {
  // The list stays sorted whatever order the rows come in: adding page 2 to pages 1 and 3 puts it
  // between them. It stores the row's address, so the row must outlive the dialogue.
  dialogueSpecDataList.insert(std::ranges::upper_bound(dialogueSpecDataList, row.page, {}, &DialogueSpecData::page),
                              &row);
}

const std::string& Dialogue::Talker() const { return Current().talker; }

std::string Dialogue::Content() const {
  const std::string& event = Current().dialogue_event;
  const std::string& param = Current().dialogue_event_param;
  const std::string text = ToLocalizedString(Current().content_key);
  if (const auto name = ItemName(event, param)) return Format(text, "<b>" + *name + "</b>");
  if (event == "CHECK_CATNIP_COUNT") return Format(text, Guide::Promotions(), ParseInt(param).value_or(0));
  if (event == "ENROLL_LOGIN_BONUS") return Format(text, N0(Hiring::HoursUntilPresent()));
  if (event == "OPEN_POPUP" && param == "SalesPerson")
    return Format(text, N0(Utils::GetExpectedReward("SALES_PERSON")));
  return text;
}

void Dialogue::Start() {
  end = false;
  ShowPage(1);
}

void Dialogue::Next() {
  // Once the dialogue has ended further calls do nothing, so the last page's action and reward are
  // not repeated.
  if (end) return;
  page < LastPage() ? ShowPage(page + 1) : Finish();
}

void Dialogue::ShowPage(int number) {
  // Set before the event goes out, since listeners read the talker and text through Current. With
  // n pages in the list, number must be from 1 to n.
  page = number;
  // shared_from_this needs the dialogue to be owned by a shared_ptr, as DialogueSystem makes it.
  GameEventManager::Send(DialogueEvent::UPDATE, shared_from_this());
}

void Dialogue::Finish() {
  // The first guide only introduces the others, and has no task.
  if (key == "guide_1") {
    GamePlay().AddGuideIndex();
    NotificationView::Show("guide");
  }
  if (key == "math_man_encounter") PopupManager::OpenPopup(Popup::Type::MathMan);
  // The action runs before END_DIALOGUE, on which DialogueModel closes the dialogue window.
  RunAction(Current());
  end = true;
  GameEventManager::Send(DialogueEvent::END_DIALOGUE, shared_from_this());
}
