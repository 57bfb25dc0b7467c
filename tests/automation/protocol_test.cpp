/*
 * Checks the text side of the automation protocol without a running game: how replies are written,
 * how request bodies are decoded and parsed, and how selectors are split. Malformed bodies and
 * unknown charsets must throw std::invalid_argument, while odd parameter values fall back to a
 * default.
 */
#include <gmock/gmock.h>

#include "automation/elements/element_id.h"
#include "automation/protocol/action_body.h"
#include "automation/protocol/job_response.h"

namespace {

using namespace TNA;
using namespace TNA::Responses;

TEST(AutomationProtocol, WritesValidJsonInTheDriversLayout) {
  EXPECT_EQ(ErrorResponse().ToString(), "{ \n  \"status\": \"13\", \n  \"value\": \"\"\n  }");
  // Quotes, the backslash and control characters are escaped. The byte 0xff is not valid UTF-8 and
  // is replaced by U+FFFD, so the reply stays valid JSON.
  EXPECT_EQ(StringResponse("a|\"b\"\\\n\x01\xff").ToString(),
            "{ \n  \"status\": \"0\", \n  \"value\": \"a|\\\"b\\\"\\\\\\n\\u0001\uFFFD\"\n  }");
  const auto entry = [](const char* id) { return JobResponse::Record{{"ELEMENT", id}}; };
  EXPECT_EQ(JSONResponse::FromArray(std::array{"1", "2"}, entry).ToString(),
            "{ \n  \"status\": \"0\", \n  \"value\": [ \n    { \n      \"ELEMENT\": \"1\"\n      }, \n"
            "    { \n      \"ELEMENT\": \"2\"\n      }\n    ]\n  }");
}

TEST(AutomationProtocol, ReadsParametersOfAnyJsonTypeAsTextNumberOrFlag) {
  const auto [action, params] = ActionBody::Parse(R"({"cmd": "action", "action": "A", "params":
      {"id": 12, "x": "1.5", "y": "far", "on": true, "off": "FALSE", "other": "no", "none": null}})");
  EXPECT_EQ(action, "A");
  EXPECT_EQ(params.Text("id"), "12");
  EXPECT_EQ(params.Number("x"), 1.5);
  // Text that is no number reads as 0 and raises no error.
  EXPECT_EQ(params.Number("y"), 0);
  // Any text but "false", in whatever case, counts as true, even "no". Null and missing parameters
  // count as false.
  EXPECT_TRUE(params.Flag("on") && params.Flag("other"));
  EXPECT_FALSE(params.Flag("off") || params.Flag("none") || params.Flag("missing"));
}

TEST(AutomationProtocol, RefusesEveryOtherBody) {
  // Nested 200,000 levels deep, which a parser that calls itself for each level could answer with
  // a stack overflow instead of an exception.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string& body : std::vector<std::string>{
           "", "[]", "{\"cmd\": ", "\xff", R"({"cmd": "run", "action": "A", "params": {}})",
           R"({"cmd": "action", "action": "A"})", R"({"cmd": "action", "action": "A", "params": []})",
           R"({"cmd": "action", "action": "A", "params": {"x": 1e999}})",
           R"({"cmd": "action", "action": "A", "params": {"x": )" + deep + "}}"}) {
    // The message is cut because the nested body runs to more than 400,000 characters.
    EXPECT_THROW(ActionBody::Parse(body), std::invalid_argument) << body.substr(0, 60);
  }
}

TEST(AutomationProtocol, DecodesTheDeclaredCharset) {
  // In ISO-8859-1 the byte 0xf1 is ñ. The charset is recognised despite the capital letter and the
  // quotes, and without one the body is taken as UTF-8.
  EXPECT_EQ(DecodeBody("a\xf1o", "application/json; Charset=\"ISO-8859-1\""), "año");
  EXPECT_EQ(DecodeBody("año", "application/json"), "año");
  EXPECT_THROW(DecodeBody("a", "text/plain; charset=runes"), std::invalid_argument);
}

TEST(AutomationProtocol, SplitsSelectors) {
  // Empty parts are skipped, then the first is the object and the last the component: ":a:b:c"
  // gives a and c. "/A/Card:" has one part left, which serves as both. An index in brackets is
  // dropped, and a selector without a colon means the Transform.
  const std::array<const char*, 3> cases[] = {{"abc", "abc", "Transform"},
                                              {"abc:Sprite", "abc", "Sprite"},
                                              {"abc:Sprite[2]", "abc", "Sprite"},
                                              {"/A/Card:", "/A/Card", "/A/Card"},
                                              {":a:b:c", "a", "c"},
                                              {"", "", "Transform"}};
  for (const auto& [selector, object, component] : cases) {
    EXPECT_EQ(ElementId::ObjectPart(selector), object) << selector;
    EXPECT_EQ(ElementId::ComponentPart(selector), component) << selector;
  }
}

}  // namespace
