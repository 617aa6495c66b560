#include "foundation/geral/menu_padrao.h"

#include <QMenu>
#include <QMenuBar>

#include "foundation/geral/menu_padrao_partes.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

namespace {
// "Cadastro de " alone is completed with the table's caption.
void AjustarLegenda(MenuPadrao& m) {
  if (m.form.Caption() != QLatin1String("Cadastro de ")) return;
  const QString legenda = m.form.Caption() + m.dicionario.ReadString(QStringLiteral("tabelas"), m.tabela);
  m.form.SetCaption(legenda.section(u'|', 0, 0));
}
}  // namespace

QMenu* SubmenuPadrao(MenuPadrao& m, const QString& nome, const QString& legenda, int posicao) {
  if (auto* existente = Componente<QMenu>(&m.form, nome)) return existente;
  return CriarSubmenu(m.barra, nome, legenda, posicao);
}

void MontarMenuPadrao(TForm& form, const QString& tabela, const TIni& dicionario) {
  auto* barra = Componente<QMenuBar>(&form, QStringLiteral("MainMenu1"));
  if (!barra) return;
  MenuPadrao m{form, barra, tabela, dicionario};
  MontarCadastro(m);
  SubmenuPadrao(m, QStringLiteral("Localizar"), QStringLiteral("&Localizar"), 1);
  AjustarLegenda(m);
  MontarLocalizar(m);
  MontarOrdem(m);
  MontarRelatorios(m);
  MontarFechar(m);
}
