/*
 * Takes a table's anchor from the world plan and its usability from a purchase: table 3 needs
 * "8_3".
 */
#include "world/props/Table.h"

#include "data/PlayerDataManager.h"
#include "world/WorldPlan.h"

Table::Table(int id) : id(id), root(WorldPlan::Get().TableAnchor(id)) {}

bool Table::IsUseAble() const { return Player().IsPurchased(fmt::format("8_{}", id)); }
