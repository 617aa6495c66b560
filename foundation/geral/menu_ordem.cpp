// "Ordem": one radio entry per order the dictionary offers, and the order
// command.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "foundation/db/dataset.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/menu_padrao.h"
#include "foundation/geral/menu_padrao_partes.h"
#include "foundation/componente.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/filtros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

namespace {
QString NomeEntrada(const QString& ordem) {
  return QStringLiteral("miOrdem") + RemoverAcentos(ordem).remove(u',').remove(u';');
}
}  // namespace

void MontarOrdem(MenuPadrao& m) {
  QMenu* menu = SubmenuPadrao(m, QStringLiteral("miOrdem"), QStringLiteral("&Ordem"), 2);
  auto* grupo = new QActionGroup(menu);
  const TDataSet* ds = DataSetPrincipal(m.form);
  const QString atual = ds ? ds->IndexFieldNames() : QString();
  const QString secao = m.tabela + QStringLiteral(".indices");
  for (const QString& chave : m.dicionario.ReadSection(secao)) {
    const QString tipo = m.dicionario.ReadString(secao, chave).trimmed();
    if (tipo != QLatin1String("1") && tipo != QLatin1String("2")) continue;
    const QString ordem = QString(chave).replace(u'_', u';');
    QAction* a = CriarItem(menu, NomeEntrada(ordem), LegendaChave(m, chave));
    a->setCheckable(true);
    grupo->addAction(a);
    SetTag(a, 1);
    DefinirDica(a, ordem + u'|');
    AoClicar(a, [a] { ExecutarOrdem(a); });
    a->setChecked(!ds ? false : atual == QString(ordem).replace(u',', u';'));
  }
}

void ExecutarOrdem(QAction* entrada) {
  entrada->setCheckable(true);
  entrada->setChecked(true);
  TForm* form = FormularioDe(entrada);
  TDataSet* ds = form ? DataSetPrincipal(*form) : nullptr;
  const QString campos = Dica(entrada).section(u'|', 0, 0);
  // An item without order fields (a checked item of another kind) orders nothing.
  if (!ds || campos.isEmpty() || campos == ds->IndexFieldNames()) return;
  ds->SetIndexFieldNames(QString(campos).replace(u',', u';'));
}
