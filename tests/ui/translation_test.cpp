#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <sstream>

#include "base/translatable.h"
#include "cli/cli_commands.h"
#include "farm_options/fencing_advice.h"
#include "project/open_project.h"
#include "report/report_texts.h"
#include "report/shown_report.h"
#include "shell_fixture.h"
#include "ui/FrmSettings.h"
#include "ui/core_text.h"
#include "ui/qt_ui.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using testing::MainWindowTest;

// The texts lupdate extracted from the sources, by context.
using Catalogue = std::map<QString, std::set<QString>>;

// The text of the element just begun; lupdate writes a control character (the \r of a message)
// as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == u"byte") {
            text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
            xml.skipCurrentElement();
        }
    }
    return text;
}

Catalogue readExtractedTexts() {
    QFile file(TARNWICK_EXTRACTED_TEXTS);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted texts at " TARNWICK_EXTRACTED_TEXTS);
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name")
            context = elementText(xml);
        else if (xml.name() == u"source")
            catalogue[context].insert(elementText(xml));
    }
    if (xml.hasError()) throw std::runtime_error("unreadable extracted texts: " + xml.errorString().toStdString());
    return catalogue;
}

const Catalogue& extractedTexts() {
    static const Catalogue catalogue = readExtractedTexts();
    return catalogue;
}

// Translates exactly the extracted texts, each into itself between double brackets: a window
// then shows which of its texts reach a translation under the name lupdate gave them.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        const auto texts = extractedTexts().find(QString::fromUtf8(context));
        const QString text = QString::fromUtf8(source);
        if (texts == extractedTexts().end() || !texts->second.contains(text)) return {};
        return "[[" + text + "]]";
    }
    bool isEmpty() const override { return false; }
};

bool marked(const QString& text) { return text.startsWith("[[") && text.endsWith("]]"); }

// Installs the marking translator for a test's lifetime.
class TranslatedWindowTest : public MainWindowTest {
protected:
    TranslatedWindowTest() { QCoreApplication::installTranslator(&translator_); }
    ~TranslatedWindowTest() override { QCoreApplication::removeTranslator(&translator_); }

private:
    MarkingTranslator translator_;
};

TEST(ExtractedTexts, HoldTheTextsOfTheWindowsAndTheMarkedTextsOfTheCore) {
    const std::vector<std::pair<QString, QString>> expected{
        {"MainMenuBar", "&Open Project..."},
        {"MainMenuBar", "Simulate &one period"},
        {"tarnwick::MDISheep", "Tarnwick (this project has not been saved)"},
        {"tarnwick::FrmSettings", "Farm Options"},
        {"tarnwick::FrmBreedingValues", "Show"},
        {"tarnwick::FrmTrends", "Export Chart as &PNG..."},
        {"tarnwick::FrmCompare", "Compare Projects"},
        {"tarnwick::FrmMatings", "More Ram Info..."},
        {"tarnwick::FrmSell", "Sell selected rams"},
        {"tarnwick::SheepInfoWindow", "Ewe Info"},
        {"tarnwick::FrmTeacherPassword", "Teacher's Password"},
        {"TrendChart", "Regression of true value on EBV"},
        {"About", "Version %1"},
        {"Core", "Suff. offspring"},
        {"Core", "Pasture Types"},
        {"Core", "That is not the teacher's password."},
        {"Core", "Cannot open the following as a project: it is %1, not a file.\n%2"},
        {"Core", "%1 out of %2 rams were\nsold successfully."},
        {"Core", "Ram catalogue"},
        {"Report", "Sheep Inventory"},
        {"Report", "--Net Farm Income"},
        {"Cli", "unknown command %1"},
        {"Cli", "prints this text"},
        {"Cli", "Date: %1"},
        {"Cli", "Applied and saved."},
        {"Core", "MSAccess Database Files (*.mdb)"},
        {"Core", "All Files (*.*)"},
        {"Core", "You have a total of %1 %2 of land, which means you need between %3 and %4 %5 of total "
                 "(temporary + permanent) fencing."},
        {"Report", "(FlockID %1)"},
    };
    for (const auto& [context, text] : expected) {
        const auto texts = extractedTexts().find(context);
        ASSERT_NE(texts, extractedTexts().end()) << context.toStdString();
        EXPECT_TRUE(texts->second.contains(text)) << context.toStdString() << ": " << text.toStdString();
    }
}

// A text reaches its translation only under the name the program looks it up by: a window
// class's qualified name, or one of the named contexts of free functions and the core.
TEST(ExtractedTexts, ComeUnderTheNamesTheProgramLooksThemUpBy) {
    const std::set<QString> free{"Core",        "Report",     "Cli",          "About",
                                 "MainMenuBar", "TrendChart", "WebsiteTexts", "ChangeListeners"};
    for (const auto& [context, texts] : extractedTexts())
        EXPECT_TRUE(context.startsWith("tarnwick::") || free.contains(context)) << context.toStdString();
}

void expectAllMarked(const QMenu& menu) {
    EXPECT_TRUE(marked(menu.title())) << menu.title().toStdString();
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        EXPECT_TRUE(marked(action->text())) << action->text().toStdString();
        if (action->menu()) expectAllMarked(*action->menu());
    }
}

TEST_F(TranslatedWindowTest, TheMainWindowShowsItsCaptionMenusAndViewLabelsTranslated) {
    MDISheep& shown = openWindow();
    EXPECT_TRUE(marked(shown.windowTitle())) << shown.windowTitle().toStdString();
    const QList<QAction*> menus = shown.menuBar()->actions();
    ASSERT_FALSE(menus.isEmpty());
    for (const QAction* menu : menus) expectAllMarked(*menu->menu());
    for (int label = 0; label < MenuStrip::kLabelCount; ++label) {
        const auto* strip = shown.findChild<HoverLabel*>(QString("LblMenu%1").arg(label));
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(marked(strip->text())) << strip->text().toStdString();
    }
    const auto* autoMate = shown.findChild<QAbstractButton*>("ChkAutoMate");
    ASSERT_NE(autoMate, nullptr);
    EXPECT_TRUE(marked(autoMate->text()));
}

TEST_F(TranslatedWindowTest, FarmOptionsShowsItsTitleButtonsAndTheCoresPageTitlesTranslated) {
    FrmSettings dialog(session);
    EXPECT_TRUE(marked(dialog.windowTitle()));
    const auto& tabs = testing::child<QTabBar>(dialog, "TabStrip");
    ASSERT_GT(tabs.count(), 0);
    for (int tab = 0; tab < tabs.count(); ++tab) EXPECT_TRUE(marked(tabs.tabText(tab))) << tab;
    EXPECT_EQ(testing::child<QPushButton>(dialog, "CmdOK").text(), "[[OK]]");
    EXPECT_EQ(testing::child<QPushButton>(dialog, "CmdCancel").text(), "[[Cancel]]");
}

// A message of the core is translated line by line: the marked lines change, the rest (a
// path, a figure, a system's description) stays as written.
TEST_F(TranslatedWindowTest, AMessageOfTheCoreHasItsMarkedLinesTranslated) {
    EXPECT_EQ(messageBoxText("Report archive has been erased."), "[[Report archive has been erased.]]");
    EXPECT_EQ(messageBoxText("Resetting project information was not successful.\r\rdisk full"),
              "[[Resetting project information was not successful.]]\n\ndisk full");
    EXPECT_EQ(messageBoxText("Not a marked text"), "Not a marked text");
}

// The core's texts pass through the same translation where the core composes them: a message
// with a name or figure in it, the report as shown (each text cut to its cell) and the command
// line, each with its arguments in place.
class TranslatedCoreTest : public TranslatedWindowTest {
protected:
    TranslatedCoreTest() { translateCoreTexts(); }
    ~TranslatedCoreTest() override { setTextTranslator(nullptr); }
};

TEST_F(TranslatedCoreTest, AComposedMessageIsItsTranslatedPatternWithTheArgumentsInPlace) {
    const std::string folder = (dir.path() / "a folder").string();
    fs::create_directories(folder);
    EXPECT_EQ(openProject(session, folder), 2);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text,
              "[[Cannot open the following as a project: it is [[a folder]], not a file.\n" + pathLine(folder) + "]]");
}

TEST_F(TranslatedCoreTest, TheShownReportHasItsHeadingsTranslatedInTheirColumns) {
    const std::string stored =
        "Sheep Inventory ****************************\r\n"
        "Category    ! Number ! Final  !  Value  !  Value  !  Total  !\r\n"
        "Rams                2      156     $2.00      $311      $622\r\n";
    EXPECT_EQ(shownReport(stored, Units{}, Conventions{}),
              "[[Sheep Inventory]] ************************\r\n"
              "[[Category]]![[Number![[Final]![[Value]]![[Value]]![[Total]]!\r\n"
              "[[Rams]]            2      156     $2.00      $311      $622\r\n");
}

TEST_F(TranslatedCoreTest, TheCommandLineSpeaksThroughTheTranslation) {
    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_NE(runCli({"frobnicate"}, out, errors), 0);
    EXPECT_EQ(errors.str().substr(0, errors.str().find('\n')), "tarnwick-cli: [[unknown command frobnicate]]");
    EXPECT_NE(errors.str().find("  --help                        [[prints this text]]\n"), std::string::npos)
        << errors.str();
}

TEST_F(TranslatedCoreTest, TheCommandLinesStatusLinesAreTranslatedPatternsWithTheFiguresInPlace) {
    const std::string project = (dir.path() / "farm.mdb").string();
    std::ostringstream made;
    std::ostringstream madeErrors;
    ASSERT_EQ(runCli({"new", project, "--seed", "1"}, made, madeErrors), 0) << madeErrors.str();
    std::ostringstream out;
    std::ostringstream errors;
    ASSERT_EQ(runCli({"status", project}, out, errors), 0) << errors.str();
    const std::string shown = out.str();
    EXPECT_EQ(shown.rfind("[[Date: ", 0), 0u) << shown;
    EXPECT_NE(shown.find("]]\n[[Rams: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("\n[[Ewes that haven't lambed in past year: "), std::string::npos) << shown;
}

TEST_F(TranslatedCoreTest, TheFencingAdviceIsATranslatedPatternWithItsFiguresAndUnitWords) {
    const FencingAdvice advice{50, 5911, 1450, 8866};
    EXPECT_EQ(pastureAdviceText(advice),
              "[[You have a total of 50 [[acres]] of land, which means you need between 1450 and 8866 [[feet]] of "
              "total (temporary + permanent) fencing.]]");
    EXPECT_EQ(fenceLengthToolTip(advice, {Units{UnitSystem::Metric}, {}}),
              "[[range: 442 and 2702 of total fencing [[metres]] (based on the total size of your pastures)]]");
    EXPECT_EQ(suggestedTemporaryText(advice), "[[(suggested: 1450)]]");
}

TEST_F(TranslatedCoreTest, TheReportsFlockRowsAreTranslatedWithTheirFlockID) {
    EXPECT_EQ(shownReportText("(FlockID 3)"), "[[(FlockID 3)]]");
    for (const char* other : {"(FlockID )", "(FlockID 3", "(FlockID x)", "Dorset"})
        EXPECT_EQ(shownReportText(other), other);
}

// --- No text of the windows bypasses the translation ---

// The source without its comments; string literals are kept whole.
std::string withoutComments(const std::string& source) {
    std::string code;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '"' || source[i] == '\'') {
            const char quote = source[i];
            code += source[i++];
            while (i < source.size() && source[i] != quote) {
                if (source[i] == '\\') code += source[i++];
                code += source[i++];
            }
            code += quote;
        } else if (source.compare(i, 2, "//") == 0) {
            while (i < source.size() && source[i] != '\n') ++i;
            code += '\n';
        } else if (source.compare(i, 2, "/*") == 0) {
            i = source.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else {
            code += source[i];
        }
    }
    return code;
}

// The end of the string literal that opens at start.
std::size_t literalEnd(const std::string& code, std::size_t start) {
    std::size_t i = start + 1;
    while (i < code.size() && code[i] != '"') i += code[i] == '\\' ? 2 : 1;
    return i;
}

// Calls that hand their literal on as it is: a literal inside them is shown as written.
bool passesTextOn(const std::string& code, std::size_t open) {
    static const std::regex callee(R"((QString|QStringLiteral|QLatin1String|std::string|joinLines)\s*$)");
    const std::size_t from = open < 40 ? 0 : open - 40;
    return std::regex_search(code.substr(from, open - from), callee);
}

// The string literals of the call whose opening parenthesis is at open that reach the person
// as written: those outside any call other than one that passes its text on (tr() does not).
// Adjacent literals count as one.
std::vector<std::string> shownLiterals(const std::string& code, std::size_t open) {
    std::vector<std::string> literals;
    std::vector<bool> passing{true};
    bool adjacent = false;
    for (std::size_t i = open + 1; i < code.size() && !passing.empty(); ++i) {
        const char c = code[i];
        if (c == '"') {
            const std::size_t end = literalEnd(code, i);
            const bool shown = std::all_of(passing.begin(), passing.end(), [](bool p) { return p; });
            if (shown && adjacent) literals.back() += code.substr(i, end - i + 1);
            if (shown && !adjacent) literals.push_back(code.substr(i, end - i + 1));
            adjacent = shown;
            i = end;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) adjacent = false;
        if (c == '(') passing.push_back(passesTextOn(code, i));
        if (c == '{' || c == '[') passing.push_back(true);
        if (c == ')' || c == '}' || c == ']') passing.pop_back();
    }
    return literals;
}

// A literal that names an object ("CmdOK", "TxtRamFlock") rather than saying something:
// one word with a capital after a small letter. The product's name is not translated either.
bool isNameNotText(const std::string& literal) {
    const std::string text = literal.substr(1, literal.size() - 2);
    if (text == "Tarnwick") return true;
    bool innerCapital = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '_') return false;
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(text[i - 1]))) innerCapital = true;
    }
    return innerCapital;
}

// True when the literal holds a letter of its own (not the n of a \n).
bool saysSomething(const std::string& literal) {
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\')
            ++i;
        else if (std::isalpha(static_cast<unsigned char>(literal[i])))
            return true;
    }
    return false;
}

// Each string literal that reaches a person through one of the calls that show text without
// passing tr() or translate(), with its line.
std::vector<std::string> untranslatedTexts(const std::string& source) {
    static const std::regex shown(
        R"(\b(setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|showMessage|setPlaceholderText|setTitle|)"
        R"(setTitleText|setName|setLabelText|setAccessibleName|setSuffix|setPrefix|addAction|addMenu|addTab|addItem|)"
        R"(addItems|addRow|addButton|addToolBar|setHorizontalHeaderLabels|setHeaderData|makeButton|makeCaption|)"
        R"(addFilter|filterBox|showCaption|showValue|makeKeyboardReachable|message|information|warning|critical|)"
        R"(question|new\s+Q(Label|PushButton|CheckBox|RadioButton|GroupBox|Action|ToolBar|Menu|ToolButton|)"
        R"(GraphicsSimpleTextItem))\s*\()");
    const std::string code = withoutComments(source);
    std::vector<std::string> found;
    for (auto call = std::sregex_iterator(code.begin(), code.end(), shown); call != std::sregex_iterator(); ++call) {
        const std::size_t open = static_cast<std::size_t>(call->position() + call->length() - 1);
        for (const std::string& literal : shownLiterals(code, open)) {
            if (!saysSomething(literal) || isNameNotText(literal)) continue;
            const auto line = std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(open), '\n') + 1;
            found.push_back("line " + std::to_string(line) + ": " + literal.substr(0, literal.find('\n')));
        }
    }
    return found;
}

TEST(UntranslatedTexts, AreFoundInEveryCallThatShowsText) {
    const std::vector<std::pair<const char*, std::size_t>> cases{
        {R"(label->setText("Hello");)", 1},
        {R"(label->setText(tr("Hello"));)", 0},
        {R"(auto* ok = new QPushButton("OK", this);)", 1},
        {R"(auto* ok = new QPushButton(tr("OK"), this);)", 0},
        {R"(CmdOK = makeButton(this, "CmdOK", "OK");)", 1},
        {R"(CmdOK = makeButton(this, "CmdOK", tr("OK"));)", 0},
        {R"(file->addAction("&Close", this, &QWidget::close);)", 1},
        {R"(QMessageBox::warning(this, "Title", tr("Text"));)", 1},
        {R"(form->addRow("&Title:", title_);)", 1},
        {R"(box->setToolTip("one "
                            "two");)", 1},
        {R"(grid->setHorizontalHeaderLabels({tr("Rams"), "Ewes"});)", 1},
        {R"(status_->setText(QString("Reading %1 projects...").arg(count));)", 1},
        {R"(setWindowTitle(shown ? tr("Yes") : "No");)", 1},
        {R"(axis->setText("%1");)", 0},
        {R"(box->setText(tr("First.") + "\n\n" + detail);)", 0},
        {R"(setWindowTitle("Tarnwick");)", 0},
        {R"(box->setObjectName("ChkRams");)", 0},
        {R"(// label->setText("in a comment");)", 0},
        {R"(label->setText(QT_TRANSLATE_NOOP("Core", "Marked"));)", 0},
        {R"(session_.ui.message(joinLines({"The flock could not be read.", "", problem}));)", 1},
        {R"(session_.ui.message(joinLines({tr("The flock could not be read.").toStdString(), "", problem}));)", 0},
    };
    for (const auto& [source, count] : cases) EXPECT_EQ(untranslatedTexts(source).size(), count) << source;
}

// The texts of the files of a folder that reach a person without a translation, by file and line.
std::vector<std::string> untranslatedTextsIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        for (const std::string& text : untranslatedTexts(testing::readFile(entry.path().string())))
            found.push_back(entry.path().filename().string() + " " + text);
    }
    return found;
}

TEST(UntranslatedTexts, AreNoneInTheWindows) {
    const std::vector<std::string> found = untranslatedTextsIn(TARNWICK_UI_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << testing::joined(found);
}

// The core's messages to a person (Ui::message and its input boxes) are marked, or composed
// through coreMessage, in every room.
TEST(UntranslatedTexts, AreNoneInTheMessagesOfTheCore) {
    std::vector<std::string> found;
    for (const auto& room : fs::directory_iterator(fs::path(TARNWICK_UI_SOURCE_DIR).parent_path())) {
        if (!room.is_directory() || room.path().filename() == "ui") continue;
        for (const std::string& text : untranslatedTextsIn(room.path()))
            found.push_back(room.path().filename().string() + "/" + text);
    }
    EXPECT_TRUE(found.empty()) << testing::joined(found);
}

// The string literals streamed straight to an output of the command line, other than the
// program's name before a message, with their lines.
std::vector<std::string> streamedTexts(const std::string& source) {
    static const std::regex streamed(R"re(<<\s*"((?:[^"\\]|\\.)*)")re");
    const std::string code = withoutComments(source);
    std::vector<std::string> found;
    for (auto literal = std::sregex_iterator(code.begin(), code.end(), streamed); literal != std::sregex_iterator();
         ++literal) {
        const std::string text = (*literal)[1].str();
        if (!saysSomething(text) || text.starts_with("tarnwick-cli")) continue;
        const auto line = std::count(code.begin(), code.begin() + literal->position(), '\n') + 1;
        found.push_back("line " + std::to_string(line) + ": " + text);
    }
    return found;
}

TEST(UntranslatedTexts, AreFoundWhereTheCommandLineStreamsThem) {
    const std::vector<std::pair<const char*, std::size_t>> cases{
        {R"(out << "Date: " << date << '\n';)", 1},
        {R"(out << cliText(QT_TRANSLATE_NOOP("Cli", "Date: %1"), {date}) << '\n';)", 0},
        {R"(errors << "tarnwick-cli: " << problem << '\n';)", 0},
        {R"(text << ", " << "%";)", 0},
        {R"(// out << "in a comment";)", 0},
    };
    for (const auto& [source, count] : cases) EXPECT_EQ(streamedTexts(source).size(), count) << source;
}

// The command line's output (its status lines and summaries) is marked: CSV headings, which
// stay English on purpose, are not streamed as literals.
TEST(UntranslatedTexts, AreNoneInTheCommandLinesOutput) {
    std::vector<std::string> found;
    const fs::path cli = fs::path(TARNWICK_UI_SOURCE_DIR).parent_path() / "cli";
    for (const auto& entry : fs::directory_iterator(cli)) {
        if (entry.path().extension() != ".cpp") continue;
        for (const std::string& text : streamedTexts(testing::readFile(entry.path().string())))
            found.push_back(entry.path().filename().string() + " " + text);
    }
    EXPECT_TRUE(found.empty()) << testing::joined(found);
}

}  // namespace
}  // namespace tarnwick
