/*
 * Opens the plan-and-fact views of orders for the session's user. For a single order, the order's
 * manager is read first and checked against the user's role before any figures are read, and the
 * organisation name from the settings row heads the window. Every read uses the data module's
 * transaction. A database error inside the read is shown by runOrShowError and makes the result
 * false.
 */
#include "production/plan_fact_opening.h"

#include <QDate>
#include <optional>

#include "core/fb/statement.h"
#include "production/frm_plan_fact.h"
#include "ui/db_actions.h"
#include "ui/dialogs.h"
#include "zelvan/dm.h"
#include "zelvan/session.h"

namespace production {

QString organisationName(zelvan::TDM& dm) {
    // Only the first settings row is read; with no settings row the name is empty text.
    fb::Statement settings(dm.transaction(), QStringLiteral("select first 1 NAMEORG from OBSH"));
    settings.open();
    return settings.fetch() ? settings.value(0).toString().trimmed() : QString();
}

bool preparePlanFact(TfrmPlanFact& window, zelvan::TDM& dm, const zelvan::Session& session,
                     const QVariant& kod, QWidget* parent) {
    // The empty optionals tell the outcomes apart after the read: no manager means no order row,
    // while a manager without figures means either a refusal or figures that came back empty.
    std::optional<QVariant> manager;
    std::optional<planfact::OrderPlanFact> figures;
    QString organisation;
    const bool read = zel::ui::runOrShowError(parent, [&] {
        fb::Statement order(dm.transaction(),
                            QStringLiteral("select KODMANAGER from ZAKAZ where KOD = :ORDER_KOD"));
        order.setParameter(QStringLiteral("ORDER_KOD"), kod);
        order.open();
        if (!order.fetch()) {
            return;
        }
        manager = order.value(0);
        order.close();
        // A refused user returns before the figures are read, so `figures` stays empty.
        if (!planfact::mayView(session.user.role, session.user.kodUser, *manager)) {
            return;
        }
        figures = planfact::readOrderPlanFact(dm.transaction(), kod, QDate::currentDate());
        organisation = organisationName(dm);
    });
    if (!read) {
        return false;
    }
    // The permission check is repeated to tell a refusal from a user who may see the order but got
    // no figures. Only the latter, like a missing row, is reported as a deleted order.
    if (!manager ||
        (!figures && planfact::mayView(session.user.role, session.user.kodUser, *manager))) {
        zel::ui::Dialogs::warn(parent, QStringLiteral("Заказ не найден: возможно, он был удален."));
        return false;
    }
    if (!figures) {
        zel::ui::Dialogs::warn(parent, planfact::refusalText());
        return false;
    }
    window.showFigures(*figures, organisation);
    return true;
}

TfrmPlanFactPeriod::Reader periodReader(zelvan::TDM& dm, const zelvan::Session& session) {
    // The reader keeps references to the data module and the session, so both must outlive it; the
    // role filter and today's date are taken anew at each call.
    return [&dm, &session](const QDate& from, const QDate& to) {
        return planfact::readPeriodReport(
            dm.transaction(),
            planfact::periodQueryFor(session.user.role, session.user.kodUser, from, to),
            QDate::currentDate());
    };
}

}  // namespace production
