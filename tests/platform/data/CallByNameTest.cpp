// CallByName with an argument: exact overloads first, then the conversion table; an argument that
// fits no overload is an error naming object, method and type.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "DataTest.h"

namespace engine::testing {
namespace {

class Receiver : public Component {
  public:
    std::vector<std::string> seen;
    void Say(std::string text) { seen.push_back("say " + text); }
    void Speed(float v) { seen.push_back("speed " + std::to_string(v)); }
    void Precise(double v) { seen.push_back("precise " + std::to_string(v)); }
    void Count(int v) { seen.push_back("count " + std::to_string(v)); }
    void SetInt(int v) { seen.push_back("set int " + std::to_string(v)); }
    void SetFloat(float v) { seen.push_back("set float " + std::to_string(v)); }
    void Flag(bool on) { seen.push_back(on ? "flag on" : "flag off"); }
    void Ping() { seen.push_back("ping"); }
    // Pairs each name with a member pointer. A name may be given twice, as "Set" is, and the two
    // entries then form one overload set.
    template <class V>
    void VisitMethods(V& v) {
        v("Say", &Receiver::Say);
        v("Speed", &Receiver::Speed);
        v("Precise", &Receiver::Precise);
        v("Count", &Receiver::Count);
        v("Set", &Receiver::SetFloat);  // declared first: an int still picks the exact overload
        v("Set", &Receiver::SetInt);
        v("Flag", &Receiver::Flag);
        v("Ping", &Receiver::Ping);
    }
};

class CallByNameTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        TypeRegistry::Current().Component<Receiver>("Receiver");
        // The name "Hero" is part of the error texts the second test expects.
        object_ = Make("Hero");
        receiver_ = object_->AddComponent<Receiver>();
    }
    SceneObject* object_ = nullptr;
    Receiver* receiver_ = nullptr;
};

// Each row makes one call that must reach exactly one method, checked by the return value 1 and by
// the single line left in seen.
TEST_F(CallByNameTest, ArgumentsConvertByTheTable) {
    struct Case {
        const char* method;
        std::any argument;
        std::string seen;
    };
    // An any made from literal holds const char* and one made from buffer holds char*. These are
    // distinct types to std::any, so the rows check a conversion to std::string for each.
    const char* literal = "hello";
    char buffer[] = "mutable";
    // The int 3 given to Speed arrives as 3.0f, and std::to_string prints six decimals, hence
    // "speed 3.000000". The fractions used are exact in binary, so narrowing 1.5 from double to
    // float changes nothing.
    const Case cases[] = {
        {"Say", std::any(literal), "say hello"},
        {"Say", std::any(static_cast<char*>(buffer)), "say mutable"},
        {"Say", std::any(std::string_view("view")), "say view"},
        {"Say", std::any(std::string("text")), "say text"},
        {"Speed", std::any(3), "speed 3.000000"},
        {"Speed", std::any(1.5), "speed 1.500000"},
        {"Speed", std::any(2.5f), "speed 2.500000"},
        {"Precise", std::any(4), "precise 4.000000"},
        {"Precise", std::any(0.25f), "precise 0.250000"},
        {"Count", std::any(7), "count 7"},
        {"Set", std::any(5), "set int 5"},
        {"Set", std::any(5.5f), "set float 5.500000"},
        {"Flag", std::any(true), "flag on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " <- " + c.argument.type().name());
        // seen grows with every call, so without this the second row would already find two lines.
        receiver_->seen.clear();
        EXPECT_EQ(CallByName(*object_, c.method, c.argument), 1);
        EXPECT_EQ(receiver_->seen, std::vector<std::string>{c.seen});
    }
    // The log is not cleared between rows, so this one check covers all the calls above.
    EXPECT_EQ(log_->Count(LogLevel::Error), 0);
}

// Conversion does not run both ways: an int is accepted for a float parameter, but a float for
// Count's int is refused, as is an int for a bool or a string. Ping takes no argument, so any
// argument at all fits nothing.
TEST_F(CallByNameTest, AnArgumentThatFitsNoOverloadIsAnErrorNamingObjectMethodAndType) {
    struct Case {
        const char* method;
        std::any argument;
        const char* error;
    };
    // The error spells types in readable form, and a vector is named without its element type.
    const Case cases[] = {
        {"Count", std::any(2.5f),
         "CallByName Count on 'Hero': no overload of Receiver takes float"},
        {"Count", std::any(static_cast<const char*>("x")),
         "CallByName Count on 'Hero': no overload of Receiver takes "
         "const char*"},
        {"Say", std::any(3), "CallByName Say on 'Hero': no overload of Receiver takes int"},
        {"Flag", std::any(1), "CallByName Flag on 'Hero': no overload of Receiver takes int"},
        {"Ping", std::any(std::string("x")),
         "CallByName Ping on 'Hero': no overload of Receiver takes std::string"},
        {"Speed", std::any(std::vector<int>{1}),
         "CallByName Speed on 'Hero': no overload of Receiver takes vector"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log_->Clear();
        EXPECT_EQ(CallByName(*object_, c.method, c.argument), 0);
        EXPECT_EQ(log_->Texts(), std::vector<std::string>{c.error});
    }
    // No row clears seen, so a method run by any of the refused calls would show here.
    EXPECT_TRUE(receiver_->seen.empty());
}

}  // namespace
}  // namespace engine::testing
