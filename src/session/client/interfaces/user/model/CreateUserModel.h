#pragma once

#include "platform/Object.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace client::interfaces::user::model {

// A registration: eleven texts, each sent as one attribute in the order of the two parallel
// lists, and free profile items sent as children of "UserProfile".
class CreateUserModel : public platform::Object {
public:
    using Field = std::optional<std::string> CreateUserModel::*;

    std::optional<std::string> nickName;
    std::optional<std::string> country;
    std::optional<std::string> gender;
    std::optional<std::string> dateOfBirth;
    std::optional<std::string> culture;
    std::optional<std::string> description;
    std::optional<std::string> lastName;
    std::optional<std::string> firstName;
    std::optional<std::string> email;
    std::optional<std::string> userName;
    std::optional<std::string> password;

    static constexpr std::array<const char*, 11> userProfileList{
        "nickName", "country",   "gender", "dateOfBirth", "culture", "description",
        "lastName", "firstName", "email",  "userName",    "password"};
    static constexpr std::array<const char*, 11> userProfileListXMLAtributes{
        "NickName", "Country",   "Gender", "DateOfBirth", "Culture", "Description",
        "Surname",  "FirstName", "Email",  "Username",    "Password"};
    // The members behind userProfileList, in the same order.
    static constexpr std::array<Field, 11> userProfileFields{
        &CreateUserModel::nickName,    &CreateUserModel::country,   &CreateUserModel::gender,
        &CreateUserModel::dateOfBirth, &CreateUserModel::culture,   &CreateUserModel::description,
        &CreateUserModel::lastName,    &CreateUserModel::firstName, &CreateUserModel::email,
        &CreateUserModel::userName,    &CreateUserModel::password};

    const std::map<std::string, std::string>& userProfile() const { return _userProfile; }
    // A later value for a name replaces the earlier one.
    void addUserProfileItem(const std::string& name, const std::string& value) { _userProfile[name] = value; }

    std::string className() const override { return "CreateUserModel"; }

private:
    std::map<std::string, std::string> _userProfile;
};

} // namespace client::interfaces::user::model
