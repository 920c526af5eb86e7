/*
 * Each of these methods returns one fixed result, whatever the fields hold: false, an empty string
 * or a default template.
 */
#include "state/models/InboxItemModel.h"

bool InboxItemModel::HasTag(std::string_view) const {
    return false;
}
std::string InboxItemModel::SummarizeTags() const {
    return {};
}
std::string InboxItemModel::LocalizeName() const {
    return {};
}
std::string InboxItemModel::LocalizeDescription() const {
    return {};
}
Template InboxItemModel::GetPrefab() const {
    return {};
}
