#pragma once

#include <functional>
#include <string>
#include <vector>

// A social network that the game can publish to on the player's behalf. Answers come later.
class SocialNetwork {
 public:
  enum class Method { GET, POST, DELETE };

  struct Result {
    // JSON. That of a login holds the access token, so it is never logged.
    std::string raw;
    // Empty on success.
    std::string error;
  };
  using Answer = std::function<void(const Result&)>;

  struct FormField {
    std::string name;
    std::string value;
    // Only for a binary field.
    std::string fileName;
  };

  struct FeedStory {
    std::string toId, link, linkName, linkCaption, linkDescription, picture, mediaSource;
  };

  virtual ~SocialNetwork() = default;

  virtual bool IsLoggedIn() const = 0;
  // The result has "is_logged_in", and "cancelled" when the player backed out.
  virtual void LogInWithPublishPermissions(std::vector<std::string> permissions, Answer answer) = 0;
  virtual void Request(const std::string& path, Method method, std::vector<FormField> form,
                       Answer answer) = 0;
  // The result has "cancelled" when the player backed out.
  virtual void FeedShare(FeedStory story, Answer answer) = 0;
};
