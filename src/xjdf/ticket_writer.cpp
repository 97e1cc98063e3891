/*
 * Turns an OrderTicket into an XJDF document. usedProcesses picks, in shop-floor order, each
 * process of kProcesses that at least one print part takes; its position becomes the
 * CombinedProcessIndex of its resource sets and its type a word of the root's Types. TicketWriter
 * then writes the root, audit, comment, product list, contact, sheet media, per-process parameters
 * and devices, and due days in one pass, in that fixed order, since a stream writer cannot go
 * back. jobId and ticketFileName derive names from the order number, falling back to the key.
 */
#include "xjdf/ticket_writer.h"

#include <QXmlStreamWriter>
#include <array>
#include <cmath>

#include "xjdf/xml_values.h"

namespace xjdf {

namespace {

using costing::Number;
using costing::PrintPart;
using costing::Text;

// ZAKAZ.TIPPROD of a book; pages and binding are written only for this family.
constexpr int kBookFamily = 0;

// An absent text becomes an empty string, a present one is trimmed.
QString text(const Text& value) {
    return value ? QString::fromStdString(*value).trimmed() : QString();
}

// A flag column counts as set only when it equals exactly 1; 0 or 2 are off.
bool on(const Number& value) {
    return static_cast<double>(value) == 1;
}

// Ids are 1-based, so index 0 gives PrintPart_1; the same ids key the parts in every resource, the
// binding's ChildRefs and the Product elements.
QString productId(std::size_t index) {
    return QStringLiteral("PrintPart_%1").arg(index + 1);
}

// Both lengths go through points() and decimal(), length first, joined by one space.
QString size(double length, double width) {
    return decimal(points(length)) + QLatin1Char(' ') + decimal(points(width));
}

// A process of the shop as the ticket names it: its type, the parameter resource it
// takes, which print parts go through it, the machine they were costed on, and the words
// that begin the names of its process cards.
struct Process {
    const char* type;
    const char* parameters;
    // Whether a print part goes through this process; only parts it accepts get parameters and
    // devices.
    bool (*takes)(const PrintPart&);
    // Member pointers to the part's columns naming the machine and giving its key, read through .*
    // in writeMachines.
    Text PrintPart::*machine;
    Number PrintPart::*machineKod;
    // Matched against ProcessCard.stage; cardName, when not empty, must also begin the card's
    // name, which tells apart the five stage-7 processes, while an empty one accepts any card of
    // its stage.
    int stage;
    const char* cardName;
};

// In the order of the shop floor: sheets are cut for the press, printed, laminated,
// varnished, collated, then embossed, die-cut, folded, glued and stitched.
const std::array<Process, 10> kProcesses = {{
    {"Cutting", "CuttingParams", [](const PrintPart& p) { return on(p.TIPREZKA); },
     &PrintPart::NAMEREZKA, &PrintPart::KODREZKA, 2, ""},
    {"ConventionalPrinting", "ConventionalPrintingParams",
     [](const PrintPart& p) {
         // Printing has no flag column: it is taken when a press is named or either side has ink.
         return !text(p.NAMEPRINT).isEmpty() || p.PAINTLEFT > 0 || p.PAINTRIGHT > 0;
     },
     &PrintPart::NAMEPRINT, &PrintPart::KODPRINT, 3, ""},
    {"Laminating", "LaminatingParams", [](const PrintPart& p) { return on(p.PRIPR); },
     &PrintPart::NAMEPRIPR, &PrintPart::KODPRIPR, 4, ""},
    {"Varnishing", "VarnishingParams", [](const PrintPart& p) { return on(p.LAKIR); },
     &PrintPart::NAMELAKIR, &PrintPart::KODLAKIR, 5, ""},
    {"Collecting", "Assembly", [](const PrintPart& p) { return on(p.TIPLISTPOD); },
     &PrintPart::NAMELISTPOD, &PrintPart::KODLISTPOD, 6, ""},
    {"Embossing", "EmbossingParams", [](const PrintPart& p) { return on(p.TIPTISN); },
     &PrintPart::NAMETISN, &PrintPart::KODTISN, 7, "Тиснение"},
    {"ShapeCutting", "ShapeCuttingParams", [](const PrintPart& p) { return on(p.TIPVYS); },
     &PrintPart::NAMEVYS, &PrintPart::KODVYS, 7, "Высечка"},
    {"Folding", "FoldingParams", [](const PrintPart& p) { return on(p.TIPFALTS); },
     &PrintPart::NAMEFALTS, &PrintPart::KODFALTS, 7, "Фальцовка"},
    {"Gluing", "GluingParams", [](const PrintPart& p) { return on(p.TIPSKLEIKA); },
     &PrintPart::NAMESKLEIKA, &PrintPart::KODSKLEIKA, 7, "Склейка"},
    {"Stitching", "StitchingParams", [](const PrintPart& p) { return on(p.TIPSHIVKA); },
     &PrintPart::NAMESHIVKA, &PrintPart::KODSHIVKA, 7, "Сшивка"},
}};

// The processes the order's print parts go through, each with its place in Types.
struct UsedProcess {
    const Process* process;
    // The position among the used processes, not in kProcesses: an order that only prints and
    // folds gives ConventionalPrinting index 0 and Folding index 1.
    int index;
};

// The outer loop over kProcesses keeps shop-floor order, and the break adds each process once
// however many parts take it; no parts give an empty list.
std::vector<UsedProcess> usedProcesses(const OrderTicket& ticket) {
    std::vector<UsedProcess> used;
    for (const Process& process : kProcesses) {
        for (const PrintPart& part : ticket.parts) {
            if (process.takes(part)) {
                used.push_back({&process, static_cast<int>(used.size())});
                break;
            }
        }
    }
    return used;
}

// The inks of a side as the process cards tick them: one colour is cyan, two add magenta,
// three yellow, four black. The schema has no place for a count of unnamed extra inks.
QString coloursUsed(double count) {
    // A count of 2 gives "Cyan Magenta"; 6 stops at four names; 0 or below gives an empty string;
    // 2.5 lets i = 2 through, since 2 < 2.5, giving three names.
    static const std::array<const char*, 4> kColours = {"Cyan", "Magenta", "Yellow", "Black"};
    QStringList names;
    for (int i = 0; i < static_cast<int>(kColours.size()) && i < count; ++i) {
        names << QString::fromLatin1(kColours[i]);
    }
    return names.join(QLatin1Char(' '));
}

class TicketWriter {
  public:
    // The processes are worked out once here; types(), used(), processOf() and the parameter loop
    // all read this list.
    TicketWriter(const OrderTicket& ticket, QByteArray* out)
        : ticket_(ticket), xml_(out), processes_(usedProcesses(ticket)) {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    void write(const QString& program, const QDateTime& created) {
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("XJDF"));
        xml_.writeDefaultNamespace(QString::fromUtf16(kNamespace));
        // JobID is always written, falling back to the key; DescriptiveName only when the edition
        // has text after cleaning.
        xml_.writeAttribute(QStringLiteral("JobID"), jobId(ticket_));
        attribute("DescriptiveName", ticket_.edition);
        xml_.writeAttribute(QStringLiteral("Types"), types());
        xml_.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.1"));
        writeAudit(program, created);
        // The note is tested cleaned and trimmed but written cleaned and untrimmed.
        if (!xmlText(ticket_.note).trimmed().isEmpty()) {
            xml_.writeTextElement(QStringLiteral("Comment"), xmlText(ticket_.note));
        }
        writeProducts();
        writeContact();
        writeSheets();
        for (const UsedProcess& used : processes_) {
            writeParameters(used);
            writeMachines(used);
        }
        writeDueDays();
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

  private:
    // Values pass through xmlText and are trimmed; an attribute left empty is not written at all,
    // so optional attributes need no check at the call.
    void attribute(const char* name, const QString& value) {
        const QString clean = xmlText(value).trimmed();
        if (!clean.isEmpty()) {
            xml_.writeAttribute(QString::fromLatin1(name), clean);
        }
    }

    QString types() const {
        QStringList names;
        for (const UsedProcess& used : processes_) {
            names << QString::fromLatin1(used.process->type);
        }
        // With no process used, Types is the single word Product.
        return names.isEmpty() ? QStringLiteral("Product") : names.join(QLatin1Char(' '));
    }

    void writeAudit(const QString& program, const QDateTime& created) {
        xml_.writeStartElement(QStringLiteral("AuditPool"));
        xml_.writeStartElement(QStringLiteral("AuditCreated"));
        xml_.writeEmptyElement(QStringLiteral("Header"));
        xml_.writeAttribute(QStringLiteral("AgentName"), QStringLiteral("Zelvan"));
        xml_.writeAttribute(QStringLiteral("AgentVersion"), QStringLiteral(ZEL_VERSION));
        // DeviceID is the program name as a token; Time is created in ISO 8601 form.
        xml_.writeAttribute(QStringLiteral("DeviceID"), nameToken(program));
        xml_.writeAttribute(QStringLiteral("Time"), created.toString(Qt::ISODate));
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // Writes the Intent wrapper and its inner element of the same name; attributes written next
    // land on the inner element. Every startIntent needs an endIntent, which closes both.
    void startIntent(const char* name) {
        xml_.writeStartElement(QStringLiteral("Intent"));
        xml_.writeAttribute(QStringLiteral("Name"), QString::fromLatin1(name));
        xml_.writeStartElement(QString::fromLatin1(name));
    }

    void endIntent() {
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void writeProducts() {
        xml_.writeStartElement(QStringLiteral("ProductList"));
        xml_.writeStartElement(QStringLiteral("Product"));
        // The root product carries the run length and any binding intent, and is closed before the
        // part products, which follow as its siblings inside ProductList in the parts' order.
        xml_.writeAttribute(QStringLiteral("Amount"), QString::number(ticket_.runLength));
        attribute("DescriptiveName", ticket_.edition);
        xml_.writeAttribute(QStringLiteral("IsRoot"), QStringLiteral("true"));
        writeBinding();
        xml_.writeEndElement();
        for (std::size_t i = 0; i < ticket_.parts.size(); ++i) {
            writePrintPart(ticket_.parts[i], productId(i));
        }
        xml_.writeEndElement();
    }

    // A book is bound when any of its parts is glued (a soft cover) or else stitched
    // (saddle stitching), its parts in tab order.
    void writeBinding() {
        if (ticket_.family != kBookFamily) {
            return;
        }
        bool glued = false;
        bool stitched = false;
        for (const PrintPart& part : ticket_.parts) {
            glued = glued || on(part.TIPSKLEIKA);
            stitched = stitched || on(part.TIPSHIVKA);
        }
        if (!glued && !stitched) {
            return;
        }
        // Gluing wins: a book with one glued and one stitched part gets SoftCover.
        startIntent("BindingIntent");
        xml_.writeAttribute(QStringLiteral("BindingSide"), QStringLiteral("Left"));
        xml_.writeAttribute(QStringLiteral("BindingType"),
                            glued ? QStringLiteral("SoftCover") : QStringLiteral("SaddleStitch"));
        // ChildRefs lists every part only when there are two or more; a single part gets no
        // reference.
        if (ticket_.parts.size() >= 2) {
            QStringList children;
            for (std::size_t i = 0; i < ticket_.parts.size(); ++i) {
                children << productId(i);
            }
            xml_.writeAttribute(QStringLiteral("ChildRefs"), children.join(QLatin1Char(' ')));
        }
        endIntent();
    }

    void writePrintPart(const PrintPart& part, const QString& id) {
        xml_.writeStartElement(QStringLiteral("Product"));
        attribute("DescriptiveName", text(part.NAMETIP));
        xml_.writeAttribute(QStringLiteral("ID"), id);
        xml_.writeAttribute(QStringLiteral("IsRoot"), QStringLiteral("false"));
        // The intents come in a fixed order: colours, lamination, layout, media; each writes
        // nothing when its part has no data for it.
        writeColours(part);
        writeLamination(part);
        writeLayout(part);
        writeMedia(part);
        xml_.writeEndElement();
    }

    void writeColours(const PrintPart& part) {
        const bool varnishFront = on(part.LAKIR);
        // Back varnish needs front varnish as well: TIPLAKIR alone varnishes nothing.
        const bool varnishBack = varnishFront && on(part.TIPLAKIR);
        // An unprinted, unvarnished part writes no ColorIntent, so none is left empty.
        if (part.PAINTLEFT <= 0 && part.PAINTRIGHT <= 0 && !varnishFront) {
            return;
        }
        startIntent("ColorIntent");
        writeSurface("Front", part.PAINTLEFT, varnishFront);
        writeSurface("Back", part.PAINTRIGHT, varnishBack);
        endIntent();
    }

    // A side with neither ink nor varnish writes no SurfaceColor: PAINTLEFT 4 and PAINTRIGHT 0
    // without varnish write only a Front listing all four colours.
    void writeSurface(const char* surface, double colours, bool varnished) {
        if (colours <= 0 && !varnished) {
            return;
        }
        // Attributes written after writeEmptyElement still land on it until the next element
        // starts, which is how every empty element here gets its attributes.
        xml_.writeEmptyElement(QStringLiteral("SurfaceColor"));
        if (varnished) {
            xml_.writeAttribute(QStringLiteral("Coatings"), QStringLiteral("Varnish"));
        }
        if (colours > 0) {
            xml_.writeAttribute(QStringLiteral("ColorsUsed"), coloursUsed(colours));
        }
        xml_.writeAttribute(QStringLiteral("Surface"), QString::fromLatin1(surface));
    }

    void writeLamination(const PrintPart& part) {
        if (!on(part.PRIPR)) {
            return;
        }
        startIntent("LaminatingIntent");
        // A TIPPRIPR of 1 laminates both sides, any other value only the front.
        xml_.writeAttribute(QStringLiteral("Surface"), on(part.TIPPRIPR)
                                                           ? QStringLiteral("Front Back")
                                                           : QStringLiteral("Front"));
        endIntent();
    }

    void writeLayout(const PrintPart& part) {
        const bool sized = part.LENIZD > 0 && part.WIDIZD > 0;
        const bool paged = ticket_.family == kBookFamily && part.VSTR > 0;
        const bool printed = part.PAINTLEFT > 0 || part.PAINTRIGHT > 0;
        // Each of the three attributes has its own condition; the intent is skipped only when none
        // holds.
        if (!sized && !paged && !printed) {
            return;
        }
        startIntent("LayoutIntent");
        if (sized) {
            // A third value of 0 follows the two sizes.
            xml_.writeAttribute(QStringLiteral("FinishedDimensions"),
                                size(part.LENIZD, part.WIDIZD) + QStringLiteral(" 0"));
        }
        if (paged) {
            // VSTR is cut to a whole number, so 32.7 writes 32.
            xml_.writeAttribute(QStringLiteral("Pages"),
                                QString::number(static_cast<int>(part.VSTR)));
        }
        if (printed) {
            // Any ink on the back makes the part two-sided; ink only on the front is OneSided.
            xml_.writeAttribute(QStringLiteral("Sides"), part.PAINTRIGHT > 0
                                                             ? QStringLiteral("TwoSidedHeadToHead")
                                                             : QStringLiteral("OneSided"));
        }
        endIntent();
    }

    void writeMedia(const PrintPart& part) {
        const QString paper = xmlText(text(part.NAMELIST));
        // A part with neither a paper name nor a positive density gets no MediaIntent; when
        // written, its MediaType is always Paper.
        if (paper.isEmpty() && part.PLOTNLIST <= 0) {
            return;
        }
        startIntent("MediaIntent");
        if (!paper.isEmpty()) {
            xml_.writeAttribute(QStringLiteral("MediaQuality"), paper);
        }
        xml_.writeAttribute(QStringLiteral("MediaType"), QStringLiteral("Paper"));
        if (part.PLOTNLIST > 0) {
            xml_.writeAttribute(QStringLiteral("Weight"), decimal(part.PLOTNLIST));
        }
        endIntent();
    }

    void writeContact() {
        const QString company = xmlText(ticket_.client).trimmed();
        const QString person = xmlText(ticket_.contactPerson).trimmed();
        // Contact is a job-wide resource set with no process link; it is skipped when both company
        // and person are empty after cleaning.
        if (company.isEmpty() && person.isEmpty()) {
            return;
        }
        startResourceSet("Contact", nullptr);
        xml_.writeStartElement(QStringLiteral("Resource"));
        xml_.writeEmptyElement(QStringLiteral("Part"));
        xml_.writeAttribute(QStringLiteral("ContactType"), QStringLiteral("Customer"));
        xml_.writeStartElement(QStringLiteral("Contact"));
        if (!company.isEmpty()) {
            xml_.writeEmptyElement(QStringLiteral("Company"));
            xml_.writeAttribute(QStringLiteral("OrganizationName"), company);
        }
        if (!person.isEmpty()) {
            xml_.writeEmptyElement(QStringLiteral("Person"));
            xml_.writeAttribute(QStringLiteral("DescriptiveName"), person);
        }
        // Closes Contact, then Resource, then the ResourceSet that startResourceSet left open.
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // Finds a used process by type; null when no part takes it, which leaves the resource set
    // without a process index.
    const UsedProcess* used(const char* type) const {
        for (const UsedProcess& usedProcess : processes_) {
            if (qstrcmp(usedProcess.process->type, type) == 0) {
                return &usedProcess;
            }
        }
        return nullptr;
    }

    // A resource set; `process` links it to its place in Types, none for the job's own.
    void startResourceSet(const char* name, const UsedProcess* process,
                          const QString& description = QString(), bool input = false) {
        // The ResourceSet is left open for its resources; the caller closes it with
        // writeEndElement.
        xml_.writeStartElement(QStringLiteral("ResourceSet"));
        if (process != nullptr) {
            xml_.writeAttribute(QStringLiteral("CombinedProcessIndex"),
                                QString::number(process->index));
        }
        if (!description.isEmpty()) {
            xml_.writeAttribute(QStringLiteral("DescriptiveName"), description);
        }
        xml_.writeAttribute(QStringLiteral("Name"), QString::fromLatin1(name));
        if (input) {
            xml_.writeAttribute(QStringLiteral("Usage"), QStringLiteral("Input"));
        }
    }

    // Ties a resource to the part with the same 1-based id its Product carries.
    void writePartKey(std::size_t index) {
        xml_.writeEmptyElement(QStringLiteral("Part"));
        xml_.writeAttribute(QStringLiteral("ProductPart"), productId(index));
    }

    // The parent sheets taken from stock (cut into press sheets) and the press sheets
    // printed, each with its size, paper and amount; the make-ready sheets are the waste.
    void writeSheets() {
        struct Sheet {
            double length;
            double width;
            double amount;
            double makeReady;
        };
        // Parent sheets: the amount is KOLBUMLIST and the waste what BigListCalc counts beyond it,
        // so 1100 from BigListCalc and KOLBUMLIST 1000 give 100 waste.
        const auto parentSheet = [](const PrintPart& part) {
            const double all = costing::BigListCalc(part);
            return Sheet{part.LENLIST, part.WIDLIST, part.KOLBUMLIST, all - part.KOLBUMLIST};
        };
        const auto pressSheet = [](const PrintPart& part) {
            // Press sheets: the amount is KOLLISTPECH and the waste ITOGOLISTPRILAD as stored.
            return Sheet{part.LENPREDREZ, part.WIDPREDREZ, part.KOLLISTPECH, part.ITOGOLISTPRILAD};
        };
        // The unary plus turns the capture-less lambdas into function pointers so both fit one
        // array; each kind names the process its set links to, with no index when that process is
        // unused.
        const std::array<std::pair<Sheet (*)(const PrintPart&), const char*>, 2> kinds = {
            {{+parentSheet, "Cutting"}, {+pressSheet, "ConventionalPrinting"}}};
        const std::array<QString, 2> names = {QStringLiteral("Листы бумаги"),
                                              QStringLiteral("Печатные листы")};
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            bool started = false;
            for (std::size_t i = 0; i < ticket_.parts.size(); ++i) {
                const PrintPart& part = ticket_.parts[i];
                const Sheet sheet = kinds[kind].first(part);
                // A part with no positive size for this kind is left out; the set opens only at
                // the first part that has one, so a kind no part has writes no empty set.
                if (sheet.length <= 0 || sheet.width <= 0) {
                    continue;
                }
                if (!started) {
                    startResourceSet("Media", used(kinds[kind].second), names[kind], true);
                    started = true;
                }
                xml_.writeStartElement(QStringLiteral("Resource"));
                attribute("DescriptiveName", text(part.NAMELIST));
                xml_.writeStartElement(QStringLiteral("AmountPool"));
                xml_.writeEmptyElement(QStringLiteral("PartAmount"));
                xml_.writeAttribute(QStringLiteral("Amount"), decimal(sheet.amount));
                if (sheet.makeReady > 0) {
                    xml_.writeAttribute(QStringLiteral("Waste"), decimal(sheet.makeReady));
                }
                xml_.writeEndElement();
                writePartKey(i);
                xml_.writeEmptyElement(QStringLiteral("Media"));
                xml_.writeAttribute(QStringLiteral("Dimension"), size(sheet.length, sheet.width));
                xml_.writeAttribute(QStringLiteral("MediaType"), QStringLiteral("Paper"));
                xml_.writeAttribute(QStringLiteral("MediaUnit"), QStringLiteral("Sheet"));
                if (part.PLOTNLIST > 0) {
                    xml_.writeAttribute(QStringLiteral("Weight"), decimal(part.PLOTNLIST));
                }
                xml_.writeEndElement();
            }
            if (started) {
                xml_.writeEndElement();
            }
        }
    }

    void writeParameters(const UsedProcess& process) {
        startResourceSet(process.process->parameters, &process, QString(), true);
        for (std::size_t i = 0; i < ticket_.parts.size(); ++i) {
            const PrintPart& part = ticket_.parts[i];
            if (!process.process->takes(part)) {
                continue;
            }
            // A part embossed with neither foil nor congreve gets no Emboss parameters and is
            // skipped.
            const bool embossing = qstrcmp(process.process->type, "Embossing") == 0;
            if (embossing && embossingKind(part).isEmpty()) {
                continue;
            }
            xml_.writeStartElement(QStringLiteral("Resource"));
            writePartKey(i);
            xml_.writeStartElement(QString::fromLatin1(process.process->parameters));
            // Only printing, collecting and embossing fill the parameter element; the other
            // processes write it empty, keyed to the part.
            if (qstrcmp(process.process->type, "ConventionalPrinting") == 0) {
                writePrintingParameters(part);
            } else if (qstrcmp(process.process->type, "Collecting") == 0) {
                xml_.writeAttribute(QStringLiteral("Order"), QStringLiteral("Collecting"));
            } else if (embossing) {
                writeEmboss(part);
            }
            xml_.writeEndElement();
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // What an embossing is by its materials: foil alone is stamped flat, congreve
    // (a blind relief) alone is raised, both make a raised foil embossing. Without
    // either, what the cliché makes is not known and no parameters are written.
    static QString embossingKind(const PrintPart& part) {
        if (on(part.TIPFOLG)) {
            return on(part.TIPKONGR) ? QStringLiteral("FoilEmbossing")
                                     : QStringLiteral("FoilStamping");
        }
        return on(part.TIPKONGR) ? QStringLiteral("BlindEmbossing") : QString();
    }

    void writeEmboss(const PrintPart& part) {
        const QString kind = embossingKind(part);
        xml_.writeEmptyElement(QStringLiteral("Emboss"));
        xml_.writeAttribute(QStringLiteral("Direction"), kind == QLatin1String("FoilStamping")
                                                             ? QStringLiteral("Flat")
                                                             : QStringLiteral("Raised"));
        xml_.writeAttribute(QStringLiteral("EmbossingType"), kind);
        if (part.LENTISN > 0 && part.WIDTISN > 0) {
            xml_.writeAttribute(QStringLiteral("ImageSize"), size(part.LENTISN, part.WIDTISN));
        }
    }

    // One side, the back printed with the face's plates ("Свой"), or with plates of
    // its own ("Чужой").
    void writePrintingParameters(const PrintPart& part) {
        if (part.SPEEDPRINT > 0) {
            xml_.writeAttribute(QStringLiteral("Speed"), decimal(part.SPEEDPRINT));
        }
        QString workStyle = QStringLiteral("Simplex");
        // Without back ink the style is Simplex; an OBOROT of 1 gives WorkAndBack, any other value
        // WorkAndTurn.
        if (part.PAINTRIGHT > 0) {
            workStyle =
                on(part.OBOROT) ? QStringLiteral("WorkAndBack") : QStringLiteral("WorkAndTurn");
        }
        xml_.writeAttribute(QStringLiteral("WorkStyle"), workStyle);
    }

    void writeMachines(const UsedProcess& process) {
        bool started = false;
        for (std::size_t i = 0; i < ticket_.parts.size(); ++i) {
            const PrintPart& part = ticket_.parts[i];
            // The machine name is read through the process's member pointer, NAMEFALTS for
            // Folding; a part without one gets no device.
            const QString machine = xmlText(text(part.*(process.process->machine)));
            if (!process.process->takes(part) || machine.isEmpty()) {
                continue;
            }
            if (!started) {
                startResourceSet("Device", &process, QString(), true);
                started = true;
            }
            const double kod = part.*(process.process->machineKod);
            // A positive key gives Machine_ followed by the key; otherwise Machine_ and a token
            // made from the name.
            const QString deviceId = kod > 0 ? QStringLiteral("Machine_%1").arg(decimal(kod, 0))
                                             : QStringLiteral("Machine_") + nameToken(machine);
            xml_.writeStartElement(QStringLiteral("Resource"));
            writePartKey(i);
            xml_.writeEmptyElement(QStringLiteral("Device"));
            xml_.writeAttribute(QStringLiteral("DescriptiveName"), machine);
            xml_.writeAttribute(QStringLiteral("DeviceID"), deviceId);
            xml_.writeEndElement();
        }
        if (started) {
            xml_.writeEndElement();
        }
    }

    // The process a card belongs to: by its stage, and on the stage of other operations
    // by the word its name begins with. None for pre-press and post-press works.
    const UsedProcess* processOf(const ProcessCard& card) const {
        // Processes are tried in shop-floor order and the first match wins; a stage-7 card
        // beginning with none of the five words, or a card of a stage no used process has, returns
        // null.
        for (const UsedProcess& usedProcess : processes_) {
            const Process& process = *usedProcess.process;
            const QString word = QString::fromUtf8(process.cardName);
            if (process.stage == card.stage &&
                (word.isEmpty() || card.name.trimmed().startsWith(word, Qt::CaseInsensitive))) {
                return &usedProcess;
            }
        }
        return nullptr;
    }

    // The due days of the process cards, grouped by the process each belongs to, each
    // named by the card and its machine or work ("Допечать: Дизайн макета").
    void writeDueDays() {
        // The null group comes last and gathers cards with no process, written without a
        // CombinedProcessIndex; since processOf gives one answer per card, each dated card lands
        // in exactly one group.
        std::vector<const UsedProcess*> groups;
        for (const UsedProcess& usedProcess : processes_) {
            groups.push_back(&usedProcess);
        }
        groups.push_back(nullptr);
        for (const UsedProcess* group : groups) {
            bool started = false;
            for (const ProcessCard& card : ticket_.cards) {
                if (!card.due.isValid() || processOf(card) != group) {
                    continue;
                }
                if (!started) {
                    startResourceSet("NodeInfo", group, QString(), true);
                    started = true;
                }
                xml_.writeStartElement(QStringLiteral("Resource"));
                // A card without a machine passes its name untrimmed; attribute() trims it all the
                // same.
                attribute("DescriptiveName", card.machine.trimmed().isEmpty()
                                                 ? card.name
                                                 : card.name.trimmed() + QStringLiteral(": ") +
                                                       card.machine.trimmed());
                xml_.writeEmptyElement(QStringLiteral("NodeInfo"));
                xml_.writeAttribute(QStringLiteral("End"), endOfDay(card.due));
                xml_.writeEndElement();
            }
            if (started) {
                xml_.writeEndElement();
            }
        }
    }

    // Held by reference, so the ticket must outlive the writer; writeTicket keeps both within one
    // expression.
    const OrderTicket& ticket_;
    QXmlStreamWriter xml_;
    std::vector<UsedProcess> processes_;
};

}  // namespace

// When nameToken of the number is empty, the job id falls back to the key, such as 4711.
QString jobId(const OrderTicket& ticket) {
    const QString number = nameToken(ticket.number);
    return number.isEmpty() ? QString::number(ticket.kod) : number;
}

// The file name keeps the trimmed number itself, not its token, and replaces control characters
// and the characters Windows forbids in names with underscores, so 12/3 becomes 12_3.xjdf.
QString ticketFileName(const OrderTicket& ticket) {
    QString name =
        ticket.number.trimmed().isEmpty() ? QString::number(ticket.kod) : ticket.number.trimmed();
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) {
            c = QLatin1Char('_');
        }
    }
    return name + QStringLiteral(".xjdf");
}

QByteArray writeTicket(const OrderTicket& ticket, const QString& program,
                       const QDateTime& created) {
    QByteArray out;
    // The writer is a temporary that fills out and is gone before out is returned.
    TicketWriter(ticket, &out).write(program, created);
    return out;
}

}  // namespace xjdf
