#include "foundation/ui/teclas_formulario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/editbarr.h"
#include "foundation/ui/form.h"
#include "foundation/ui/teclas_retidas.h"

namespace {
template <class T>
bool Exatamente(const QObject* o) {
  return o && o->metaObject() == &T::staticMetaObject;
}

bool Focavel(const QWidget* w, const TForm& f) {
  return w != &f && FormularioDe(const_cast<QWidget*>(w)) == &f && (w->focusPolicy() & Qt::TabFocus) &&
         !w->focusProxy() && w->isEnabled() && w->isVisibleTo(w->window());
}

// The form's controls in tab order, from the form on.
std::vector<QWidget*> OrdemTabulacao(TForm& f) {
  std::vector<QWidget*> ordem;
  for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain())
    if (Focavel(w, f)) ordem.push_back(w);
  return ordem;
}

int Posicao(const std::vector<QWidget*>& ordem, const QWidget* w) {
  for (size_t i = 0; i < ordem.size(); ++i)
    if (ordem[i] == w) return static_cast<int>(i);
  return -1;
}

// The main data set of a record form when it is exactly a table (a query,
// or a class derived from the table, does not count).
Tabela* TabelaPrincipal(const TForm& f) {
  QObject* p = Componente(&f, QStringLiteral("p"));
  return Exatamente<Tabela>(p) ? static_cast<Tabela*>(p) : nullptr;
}

bool NomeComeca(const QString& nome, const char* prefixo) {
  return nome.startsWith(QLatin1String(prefixo), Qt::CaseInsensitive);
}

bool NomeIgual(const QString& nome, const char* outro) {
  return nome.compare(QLatin1String(outro), Qt::CaseInsensitive) == 0;
}

bool CampoCodigo(const QString& campo) { return NomeComeca(campo, "COD"); }

// A letter in a grid: the row goes into edit on a plain integer column that
// may be edited; the lookup opens when the column is a code.
bool LetraNaGrade(TDBGrid* grade) {
  TDataSource* fonte = grade->DataSource();
  TDataSet* ds = fonte ? fonte->DataSet() : nullptr;
  TField* campo = grade->SelectedField();
  if (!ds || !campo || campo->DataType() != TFieldType::ftInteger) return false;
  const bool editando = ds->Editando();
  if (!fonte->AutoEdit && !editando) return false;
  if (!editando) ds->Edit();
  return CampoCodigo(campo->FieldName()) && campo->FieldName().size() > 3;
}

QObject* CampoDeBusca(const QLineEdit* edit) {
  QObject* pai = edit->parent();
  return pai && pai->inherits("tEditFind") ? pai : nullptr;
}

// A data-aware edit of a field of its own table's primary key: the code of
// the row being registered, which a register of colours or loads may give
// letters ("AZ", "NORTE"), so a letter is text there, not a search.
bool ChaveDaPropriaTabela(const TDBEdit& edit) {
  TDataSource* fonte = edit.DataSource();
  auto* tabela = qobject_cast<Tabela*>(fonte ? fonte->DataSet() : nullptr);
  if (!tabela || edit.DataField().isEmpty()) return false;
  for (const Tabela::IndexDef& i : tabela->IndexDefs())
    if (i.Primary)
      for (const QString& campo : i.Fields.split(u';', Qt::SkipEmptyParts))
        if (campo.compare(edit.DataField(), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// An edit that takes a code: the edit of a search field with a table, an
// edit named "eCod...", a data-aware edit of a "COD..." field; never the key
// of the edit's own table.
bool EditDeCodigo(const QLineEdit* edit) {
  if (QObject* busca = CampoDeBusca(edit); busca && !busca->property("Tabela").toString().isEmpty()) return true;
  auto* dbedit = qobject_cast<const TDBEdit*>(edit);
  if (dbedit && ChaveDaPropriaTabela(*dbedit)) return false;
  if (NomeComeca(edit->objectName(), "eCod")) return true;
  return dbedit && CampoCodigo(dbedit->DataField());
}

// The product and colour codes open the lookup only while their switch is on.
bool LetraPermitidaPeloNome(const QLineEdit* edit) {
  const QString nome = edit->objectName();
  if (NomeIgual(nome, "eCodBar") || NomeIgual(nome, "eCodMer")) return LetraAbreBuscaProduto;
  if (NomeIgual(nome, CampoDeBusca(edit) ? "eCodPadMer" : "eCodPad")) return LetraAbreBuscaCor;
  return true;
}

bool LetraNoEdit(const QLineEdit* edit) {
  if (!EditDeCodigo(edit)) return false;
  const bool vazioOuTodoSelecionado = edit->text().isEmpty() || edit->selectedText() == edit->text();
  return vazioOuTodoSelecionado && LetraPermitidaPeloNome(edit);
}

bool LetraAbreBusca(QWidget* ativo, int tecla, Qt::KeyboardModifiers estado) {
  if (tecla < Qt::Key_A || tecla > Qt::Key_Z) return false;
  if (estado & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (auto* grade = qobject_cast<TDBGrid*>(ativo)) return LetraNaGrade(grade);
  if (auto* edit = qobject_cast<QLineEdit*>(ativo)) return LetraNoEdit(edit);
  return false;
}

// A letter that opens the lookup: the lookup starts its search with it and
// the code field does not get it (the key is swallowed).
bool BuscaPelaLetra(QWidget* ativo, int& tecla, Qt::KeyboardModifiers estado) {
  if (!LetraAbreBusca(ativo, tecla, estado)) return false;
  AbrirBuscaPelaLetra(tecla, [ativo] { AbrirAuxiliarCampo(ativo); }, ativo);
  tecla = 0;
  return true;
}

// A button the person pressed Enter on: a push or tool button, not a check
// box or an option, whose Enter moves on like any box.
QAbstractButton* BotaoDeComando(QWidget* w) {
  auto* b = qobject_cast<QAbstractButton*>(w);
  return b && !qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b) ? b : nullptr;
}

void TratarEnter(TForm& f, Qt::KeyboardModifiers estado) {
  if (estado & Qt::ShiftModifier) FocarVizinho(f, false);
  else if (!(estado & Qt::ControlModifier)) FocarVizinho(f, true);
}

bool BotaoDeGrupo(const QWidget* w) {
  return qobject_cast<const QRadioButton*>(w) && qobject_cast<const QGroupBox*>(w->parentWidget());
}

// Down past the last field of a new record.
void DepoisDoUltimo(Tabela& p) {
  if (p.State() != TDataSetState::dsInsert) return;
  if (Pg.pInserirAposUltimo && !Pg.gAbrirInserir) p.Insert();
  else if (Pg.pConfirmarAposUltimo) p.Post();
}

void SetasModoTabela(TForm& f, Tabela& p, QWidget* ativo, int tecla) {
  if (!Exatamente<TDBEdit>(ativo)) return;
  if (tecla == Qt::Key_Up) {
    FocarVizinho(f, false);
  } else if (tecla == Qt::Key_Down) {
    const std::vector<QWidget*> ordem = OrdemTabulacao(f);
    const int antes = Posicao(ordem, ativo);
    QWidget* novo = FocarVizinho(f, true);
    if (novo && !BotaoDeGrupo(novo) && Posicao(ordem, novo) < antes) DepoisDoUltimo(p);
  }
}

void SetasSemTabela(TForm& f, QWidget* ativo, int tecla) {
  if (!Exatamente<TDBEdit>(ativo) && !Exatamente<QLineEdit>(ativo) && !Exatamente<TEditCodBarra>(ativo)) return;
  if (tecla == Qt::Key_Up) FocarVizinho(f, false);
  else if (tecla == Qt::Key_Down) FocarVizinho(f, true);
}
}  // namespace

bool TeclaEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

bool LetraAbreBuscaNoControle(QWidget* ativo, int tecla, Qt::KeyboardModifiers estado) {
  return ativo && LetraAbreBusca(ativo, tecla, estado);
}

void AbrirBuscaPelaLetra(int tecla, const std::function<void()>& abrir, QWidget* ativo) {
  TeclaPendente = static_cast<std::uint16_t>(tecla);
  ReterTeclasDaJanela(ativo);
  struct Fim {
    ~Fim() {
      TeclaPendente = 0;   // taken by the lookup; one that did not open must not pass it to the next
      PararDeReterTeclas();
    }
  } fim;
  abrir();
}

namespace {
const char* const kTeclasDoControle = "TeclasDoControle";

int TeclaUnica(int tecla) { return tecla == Qt::Key_Enter ? int(Qt::Key_Return) : tecla; }
}  // namespace

bool TeclaDoControle(const QWidget* w, int tecla) {
  return w && w->property(kTeclasDoControle).toList().contains(TeclaUnica(tecla));
}

void DeixarTeclaAoControle(QWidget* controle, int tecla) {
  QVariantList teclas = controle->property(kTeclasDoControle).toList();
  if (!teclas.contains(TeclaUnica(tecla))) teclas << TeclaUnica(tecla);
  controle->setProperty(kTeclasDoControle, teclas);
}

void AoEnter(QLineEdit* caixa, std::function<void()> acao) {
  DeixarTeclaAoControle(caixa, Qt::Key_Return);
  QObject::connect(caixa, &QLineEdit::returnPressed, caixa, std::move(acao));
}

QWidget* ControleAtivo(const TForm& f) {
  QWidget* w = QApplication::focusWidget();
  if (w && w != &f && FormularioDe(w) == &f) return w;
  w = f.focusWidget();
  return w && w != &f && FormularioDe(w) == &f ? w : nullptr;
}

QWidget* FocarVizinho(TForm& f, bool proximo) {
  QWidget* atual = ControleAtivo(f);
  QWidget* inicio = atual ? atual : &f;
  for (QWidget* w = proximo ? inicio->nextInFocusChain() : inicio->previousInFocusChain(); w && w != inicio;
       w = proximo ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (!Focavel(w, f)) continue;
    w->setFocus(proximo ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return w;
  }
  return nullptr;
}

void TratarTeclasFormulario(TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
  QWidget* ativo = ControleAtivo(f);
  if (!ativo || TeclaDoControle(ativo, tecla)) return;
  Tabela* p = TabelaPrincipal(f);
  if (tecla == Qt::Key_F3) {
    AbrirAuxiliarCampo(ativo);
    return;
  }
  if (BuscaPelaLetra(ativo, tecla, estado)) return;
  if (tecla == Qt::Key_H && (estado & Qt::ControlModifier)) PreencherDataAtual(ativo);
  if (TeclaEnter(tecla)) {
    if (QAbstractButton* botao = BotaoDeComando(ativo);
        botao && !(estado & (Qt::ShiftModifier | Qt::ControlModifier))) {
      tecla = 0;        // the button's own press, not a move to the next control
      if (botao->isEnabled()) botao->click();
      return;
    }
    TratarEnter(f, estado);
    return;
  }
  if (p) SetasModoTabela(f, *p, ativo, tecla);
  else SetasSemTabela(f, ativo, tecla);
}

bool AuxiliarCampoPorF3(TForm& f, int& tecla) {
  if (tecla != Qt::Key_F3) return false;
  QWidget* ativo = ControleAtivo(f);
  if (TeclaDoControle(ativo, tecla)) return false;
  tecla = 0;
  if (ativo) AbrirAuxiliarCampo(ativo);
  return true;
}

bool AuxiliarCampoPorTecla(TForm& f, int& tecla, Qt::KeyboardModifiers estado) {
  if (AuxiliarCampoPorF3(f, tecla)) return true;
  QWidget* ativo = ControleAtivo(f);
  return ativo && !TeclaDoControle(ativo, tecla) && BuscaPelaLetra(ativo, tecla, estado);
}

void AnexarTeclasFormulario(TForm& f) {
  if (!f.OnKeyPress) f.OnKeyPress = AnularEnter;
  if (f.OnKeyDown) return;
  f.OnKeyDown = TratarTeclasFormulario;
  f.KeyPreview = true;
}

void AnularEnter(TForm& f, QChar& tecla) {
  if (tecla == QChar(13) && !TeclaDoControle(ControleAtivo(f), Qt::Key_Return)) tecla = QChar();
}
