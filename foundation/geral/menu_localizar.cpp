// "Localizar": one find entry per field offered for finding, and the find
// command, which opens the table's lookup and goes to the chosen record.
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "foundation/db/dataset.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/menu_padrao.h"
#include "foundation/geral/menu_padrao_partes.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/texto/filtros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

namespace {
const QString kArquivoFind = QStringLiteral("\\ini\\find.ini");

QMenu* MenuLocalizar(const QObject& form) { return Componente<QMenu>(&form, QStringLiteral("Localizar")); }

void ComandoLocalizar(QAction* entrada);

void AdicionarEntrada(QMenu* localizar, const QString& nome, const QString& legenda, const QString& campo,
                      const QString& tabela) {
  const int ja = static_cast<int>(localizar->actions().size());
  QAction* a = CriarItem(localizar, nome, legenda);
  DefinirDica(a, campo + u',' + tabela + u'|');
  a->setShortcut(QKeySequence(static_cast<Qt::Key>(Qt::Key_F5 + ja)));
  AoClicar(a, [a] { ComandoLocalizar(a); });
}

// The dictionary's fields offered for finding (".indices" value 1).
void EntradasDoDicionario(MenuPadrao& m, QMenu* localizar) {
  const QString secao = m.tabela + QStringLiteral(".indices");
  for (const QString& chave : m.dicionario.ReadSection(secao)) {
    if (m.dicionario.ReadString(secao, chave).trimmed() != QLatin1String("1")) continue;
    const QString nome = QStringLiteral("Localizar") + RemoverAcentos(chave).remove(u';');
    AdicionarEntrada(localizar, nome, LegendaChave(m, chave), chave, m.tabela);
  }
}

// The title the lookup's own grid gives "table.field" ("Campo0"... of its
// section, "table.field|width|title"); empty when it shows no such column.
QString TituloNaBusca(const TIni& find, const QString& secao, const QString& tabela, const QString& campo) {
  const QString procurado = tabela + u'.' + campo;
  for (const QString& chave : find.ReadSection(secao)) {
    if (!chave.startsWith(QLatin1String("campo"), Qt::CaseInsensitive)) continue;
    const QString valor = find.ReadString(secao, chave);
    if (valor.section(u'|', 0, 0).trimmed().compare(procurado, Qt::CaseInsensitive) == 0)
      return valor.section(u'|', 2, 2).trimmed();
  }
  return {};
}

// The fields of the table's lookup ("indice" of its section in find.ini,
// items "table.field", the field cut at its first ";"), each read as the
// dictionary, the form or the lookup's own grid names it.
void EntradasDaBusca(MenuPadrao& m, QMenu* localizar) {
  const TIni find(kArquivoFind);
  if (find.ReadString(m.tabela, QStringLiteral("sql")).trimmed().isEmpty()) return;
  for (const QString& item : find.ReadString(m.tabela, QStringLiteral("indice")).split(u',', Qt::SkipEmptyParts)) {
    const qsizetype ponto = item.indexOf(u'.');
    const QString tabelaItem = ponto < 0 ? m.tabela : item.left(ponto).trimmed();
    const QString campo = (ponto < 0 ? item : item.mid(ponto + 1)).section(u';', 0, 0).trimmed();
    if (campo.isEmpty()) continue;
    QString titulo = TituloNaBusca(find, m.tabela, tabelaItem, campo);
    if (titulo.isEmpty()) titulo = campo;
    AdicionarEntrada(localizar, QStringLiteral("Localizar") + campo,
                     LegendaCampoDoFormulario(m, tabelaItem, campo, titulo), campo, m.tabela);
  }
}

// The lookup's key field: "Campo0" of the table's section of find.ini (or of
// the section of its first three letters), "table.field|...".
QString CampoChaveDaBusca(const QString& tabela, const TDataSet* ds) {
  const TIni find(kArquivoFind);
  QString valor = find.ReadString(tabela, QStringLiteral("Campo0"));
  if (valor.isEmpty()) valor = find.ReadString(tabela.left(3), QStringLiteral("Campo0"));
  QString campo;
  if (valor.contains(u'|')) {
    campo = valor.section(u'|', 0, 0);
    if (campo.contains(u'.')) campo = campo.section(u'.', 1);
  }
  if (campo.isEmpty())
    if (const auto* t = qobject_cast<const Tabela*>(ds)) {
      const auto indices = t->IndexDefs();
      if (!indices.empty()) campo = indices.front().Fields;
    }
  return campo.trimmed();
}

bool LocalizarChave(TDataSet* ds, const QString& campo, const QString& chave) {
  QVariantList valores;
  for (const QString& v : chave.split(u';')) valores << v;
  while (valores.size() < campo.count(u';') + 1) valores << QVariant();
  return ds->Locate(campo, valores, loCaseInsensitive);
}

// Reads the data set again: a query without its "/*filtro*/" line.
void Renovar(TDataSet* ds) {
  auto* q = qobject_cast<Consulta*>(ds);
  if (!q) {
    ds->Refresh();
    return;
  }
  q->Close();
  for (qsizetype i = 0; i < q->SQL.size(); ++i)
    if (q->SQL.at(i).startsWith(QLatin1String("/*filtro*/"))) {
      q->SQL.removeAt(i);
      break;
    }
  q->Open();
}

// "#Inserir": a new record, through the navigator (which asks the right).
void Inserir(TForm& form, TDataSet* ds) {
  if (tNavigatorNew* nav = Navegador(form)) {
    nav->Insert();
    return;
  }
  if (PermiteIncluir(ChaveFormulario(&form), true)) ds->Insert();
}

void IrParaChave(TDataSet* ds, const QString& tabela, const QString& chave) {
  const QString campo = CampoChaveDaBusca(tabela, ds);
  if (campo.isEmpty()) return;
  if (LocalizarChave(ds, campo, chave)) return;
  Renovar(ds);
  if (LocalizarChave(ds, campo, chave)) return;
  ExibirMensagem(QStringLiteral("Cadastro não encontrado"),
                 QStringLiteral("Verifique se as opções de filtragem coincidem com o cadastro que deseja localizar"),
                 4, 1);
}

void ComandoLocalizar(QAction* entrada) {
  TForm* form = FormularioDe(entrada);
  TDataSet* ds = form ? DataSetPrincipal(*form) : nullptr;
  if (!ds) return;
  if (ds->Editando()) ds->Post();
  // "field,table|": the table is the last item, so that a field list keeps its commas.
  const QString antes = Dica(entrada).section(u'|', 0, 0);
  const qsizetype virgula = antes.lastIndexOf(u',');
  const QString campo = antes.left(virgula);
  const QString tabela = antes.mid(virgula + 1);
  const std::unique_ptr<QLineEdit> edit(new QLineEdit(form));
  edit->hide();
  edit->setObjectName(QStringLiteral("e") + tabela);
  edit->setText(QStringLiteral("#") + campo);
  AbrirAuxiliarCampo(edit.get());
  const QString escolhido = edit->text();
  // Empty, or still the question: nothing was chosen.
  if (escolhido.isEmpty() || escolhido == QStringLiteral("#") + campo) return;
  if (escolhido == QLatin1String("#Inserir"))
    Inserir(*form, ds);
  else
    IrParaChave(ds, tabela, escolhido);
}
// A table that offers no field for finding (its dictionary's keys order
// only, no lookup of its own) would drop down an empty "Localizar": the
// menu shows only while it holds an entry, a form's own entries added later
// included.
class LocalizarComEntradas : public QObject {
public:
  explicit LocalizarComEntradas(QMenu* menu) : QObject(menu) {
    menu->installEventFilter(this);
    Mostrar(*menu);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::ActionAdded || evento->type() == QEvent::ActionRemoved)
      Mostrar(*static_cast<QMenu*>(objeto));
    return false;
  }

private:
  static void Mostrar(QMenu& menu) { menu.menuAction()->setVisible(!menu.actions().isEmpty()); }
};
}  // namespace

void MontarLocalizar(MenuPadrao& m) {
  QMenu* localizar = SubmenuPadrao(m, QStringLiteral("Localizar"), QStringLiteral("&Localizar"), 1);
  EntradasDoDicionario(m, localizar);
  EntradasDaBusca(m, localizar);
  if (!localizar->property("_localizarVigiado").toBool()) {
    localizar->setProperty("_localizarVigiado", true);
    new LocalizarComEntradas(localizar);
  }
}

bool ExecutarEntradaLocalizar(TForm& form, int n) {
  QMenu* localizar = MenuLocalizar(form);
  if (!localizar || n < 1 || n > localizar->actions().size()) return false;
  localizar->actions().at(n - 1)->trigger();
  return true;
}
