// The captions the standard menu's entries read: a field's, a key's.
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include "foundation/db/dataset.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/menu_padrao_partes.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/form.h"

namespace {
// The caption beside the form's box of the field of its main data set;
// empty when no box of the form shows it.
QString LegendaDaCaixa(const TForm& form, const QString& campo) {
  const TDataSet* principal = DataSetPrincipal(form);
  for (QWidget* w : form.findChildren<QWidget*>()) {
    const auto* controle = dynamic_cast<const TControleDeCampo*>(w);
    if (!controle || controle->DataField().compare(campo, Qt::CaseInsensitive) != 0) continue;
    if (principal && controle->Link().DataSet() != principal) continue;
    if (const QString legenda = LegendaDoControleEmBranco(w); !legenda.isEmpty()) return legenda;
  }
  return {};
}
}  // namespace

QString LegendaCampo(const TIni& dicionario, const QString& tabela, const QString& campo, const QString& padrao) {
  return dicionario.ReadString(tabela + QStringLiteral(".displaylabel"), campo, padrao);
}

QString LegendaCampoDoFormulario(const MenuPadrao& m, const QString& tabela, const QString& campo,
                                 const QString& padrao) {
  if (const QString legenda = LegendaCampo(m.dicionario, tabela, campo, {}); !legenda.isEmpty()) return legenda;
  if (tabela.compare(m.tabela, Qt::CaseInsensitive) == 0)
    if (const QString legenda = LegendaDaCaixa(m.form, campo); !legenda.isEmpty()) return legenda;
  return padrao;
}

QString LegendaChave(const MenuPadrao& m, const QString& chave) {
  if (const QString propria = LegendaCampo(m.dicionario, m.tabela, chave, {}); !propria.isEmpty()) return propria;
  static const QRegularExpression separadores(QStringLiteral("[,;_]"));
  QStringList legendas;
  for (const QString& parte : chave.split(separadores, Qt::SkipEmptyParts)) {
    const QString campo = parte.trimmed();
    const QString legenda = LegendaCampoDoFormulario(m, m.tabela, campo, campo);
    if (!legendas.contains(legenda)) legendas << legenda;
  }
  return legendas.join(QStringLiteral(", "));
}
