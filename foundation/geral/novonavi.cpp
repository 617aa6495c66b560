#include "foundation/geral/novonavi.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "foundation/db/dataset.h"
#include "foundation/geral/exibicao_lista.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/ui/aplicacao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datalink.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/foco.h"
#include "foundation/ui/form.h"
#include "foundation/ui/menu.h"

namespace {
using S = TDataSetState;

QAction* EntradaDoAtalho(QWidget* form, const QKeySequence& tecla) {
  if (!form) return nullptr;
  for (QAction* a : form->findChildren<QAction*>())
    if (a->shortcut() == tecla && a->isEnabled() && a->shortcutContext() != Qt::WidgetShortcut) return a;
  return nullptr;
}
constexpr int Largura = 25;

const QColor Azul(0, 0, 255), Verde(0, 128, 0), Vermelho(255, 0, 0);

// Which buttons a state enables, and what the panel says.
struct Situacao {
  const char* texto;
  bool voltar, avancar, inserir, editar, gravar, localizar;
};

Situacao SituacaoDe(const TDataSet* ds) {
  const S estado = ds ? ds->State() : S::dsInactive;
  switch (estado) {
    case S::dsBrowse: {
      const bool noPrimeiro = ds->Bof() || ds->RecNo() <= 1;
      const bool noUltimo = ds->Eof() || !ds->TemLinha(ds->RecNo() + 1);
      return {"Consulta", !noPrimeiro, !noUltimo, true, true, false, true};
    }
    case S::dsEdit: return {"Alteração", true, true, true, false, true, true};
    case S::dsInsert: return {"Inserção", false, false, true, false, true, true};
    case S::dsInactive: break;
  }
  return {"Inativo", false, false, false, false, false, false};
}


// The record stays and is marked inactive.
void Inativar(TDataSet& ds) {
  ds.Edit();
  TField* ativo = ds.FieldByName(QStringLiteral("ativo"));
  if (ativo->DataType() == TFieldType::ftBoolean)
    ativo->SetAsBoolean(false);
  else
    ativo->SetAsInteger(0);
  ds.Post();
}

void Entregar(QWidget* alvo, QEvent::Type tipo) {
  QKeyEvent tecla(tipo, Qt::Key_F6, Qt::NoModifier);
  QCoreApplication::sendEvent(alvo, &tecla);
}
}  // namespace

tNavigatorNew::tNavigatorNew(QWidget* pai)
    : QFrame(pai), fonte_(new TDataSource(this)), link_(new TDataLink(this)) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  // A bar of one row of buttons: a form's layout may neither squeeze it
  // (the state label would vanish) nor stretch it.
  setMinimumHeight(Largura);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  resize(300, Largura);
  // Symbols every workstation's fonts draw (arrows, star, pencil, marks, lens).
  fFirst_ = Botao("fFirst", 0, QStringLiteral("⇦"), 18, Azul, QStringLiteral("Primeiro|Move para o primeiro"),
                  &tNavigatorNew::First);
  fPrior_ = Botao("fPrior", 25, QStringLiteral("←"), 14, Azul, QStringLiteral("Anterior|Move para o anterior"),
                  &tNavigatorNew::Prior);
  fRecord_ = new QLabel(this);
  fRecord_->setObjectName(QStringLiteral("fRecord"));
  fRecord_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  fRecord_->setAlignment(Qt::AlignCenter);
  // As wide as the longest state it shows, so that none is cut.
  int estado = 2 * Largura;
  for (const char* t : {"Consulta", "Alteração", "Inserção", "Inativo"})
    estado = std::max(estado, fRecord_->fontMetrics().horizontalAdvance(QString::fromUtf8(t)) +
                                  2 * fRecord_->frameWidth() + 6);
  fRecord_->setGeometry(2 * Largura, 0, estado, Largura);
  int x = 2 * Largura + estado;
  DefinirDica(fRecord_, QStringLiteral("Status do cadastro"));
  fNext_ = Botao("fNext", x, QStringLiteral("→"), 14, Azul, QStringLiteral("Próximo|Move para o próximo"),
                 &tNavigatorNew::Next);
  x += Largura;
  fLast_ = Botao("fLast", x, QStringLiteral("⇨"), 18, Azul, QStringLiteral("Último|Move para o último"),
                 &tNavigatorNew::Last);
  x += Largura;
  fInsert_ = Botao("fInsert", x, QStringLiteral("✶"), 18, Verde, QStringLiteral("Novo|Insere um novo"),
                   &tNavigatorNew::Insert);
  x += Largura;
  fEdit_ = Botao("fEdit", x, QStringLiteral("✎"), 14, Verde, QStringLiteral("Editar|Permite alterar os dados"),
                 &tNavigatorNew::Edit);
  x += Largura;
  fPost_ = Botao("fPost", x, QStringLiteral("✔"), 14, Verde, QStringLiteral("Confirmar|Confirma as alterações"),
                 &tNavigatorNew::Post);
  x += Largura;
  fCancel_ = Botao("fCancel", x, QStringLiteral("✘"), 18, Vermelho,
                   QStringLiteral("Cancelar|Cancela as alterações ou a inclusão"), &tNavigatorNew::Cancel);
  x += Largura;
  fDelete_ = Botao("fDelete", x, QStringLiteral("Ø"), 14, Vermelho, QStringLiteral("Excluir|Remover o cadastro"),
                   &tNavigatorNew::Delete);
  x += Largura;
  fDelete_->setFont(QFont(QStringLiteral("Arial"), 14));
  fFind_ = Botao("fFind", x, QStringLiteral("⌕"), 18, Azul, QStringLiteral("Localizar|Abre de tela de Localizar"),
                 &tNavigatorNew::Find);
  QFont negrito = fFind_->font();
  negrito.setBold(true);
  fFind_->setFont(negrito);
  resize(sizeHint());

  link_->SetDataSource(fonte_);
  link_->OnDataSetChanged = [this] { Atualizar(); };
  link_->OnStateChanged = [this] { Atualizar(); };
  link_->OnRecordChanged = [this](TField*) { Atualizar(); };
  Atualizar();
}

// The inner data source goes with the navigator and says so; by then there is
// nothing left to update.
tNavigatorNew::~tNavigatorNew() {
  link_->OnDataSetChanged = nullptr;
  link_->OnStateChanged = nullptr;
  link_->OnRecordChanged = nullptr;
}

QToolButton* tNavigatorNew::Botao(const char* nome, int esquerda, const QString& texto, int tamanho,
                                  const QColor& cor, const QString& dica, void (tNavigatorNew::*acao)()) {
  auto* b = new QToolButton(this);
  b->setObjectName(QLatin1String(nome));
  b->setGeometry(esquerda, 0, Largura, Largura);
  b->setFocusPolicy(Qt::NoFocus);
  b->setText(texto);
  QFont f = b->font();
  f.setPointSize(tamanho);
  b->setFont(f);
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, cor);
  b->setPalette(p);
  DefinirDica(b, dica);
  // As the register's menu entries: the button's command ends here, its
  // failure told by the framework's handler however the click came.
  connect(b, &QToolButton::clicked, this, [this, acao] { Aplicacao::ExecutarComando([this, acao] { (this->*acao)(); }); });
  return b;
}

TDataSet* tNavigatorNew::DataSet() const { return fonte_->DataSet(); }

void tNavigatorNew::SetDataSet(TDataSet* ds) { fonte_->SetDataSet(ds); }

QSize tNavigatorNew::sizeHint() const { return {fFind_->geometry().right() + 1, Largura}; }

// Every part takes the navigator's height.
void tNavigatorNew::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  for (QWidget* parte : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    parte->setGeometry(parte->x(), 0, parte->width(), height());
}

void tNavigatorNew::Atualizar() {
  Situacao s = SituacaoDe(DataSet());
  if (DetalhePendente()) s.gravar = true;
  fRecord_->setText(QString::fromUtf8(s.texto));
  fFirst_->setEnabled(s.voltar);
  fPrior_->setEnabled(s.voltar);
  fNext_->setEnabled(s.avancar);
  fLast_->setEnabled(s.avancar);
  fInsert_->setEnabled(s.inserir);
  fEdit_->setEnabled(s.editar);
  fDelete_->setEnabled(s.editar);
  fPost_->setEnabled(s.gravar);
  fCancel_->setEnabled(s.gravar);
  fFind_->setEnabled(s.localizar);
}

bool tNavigatorNew::Editando() const {
  const TDataSet* ds = DataSet();
  return ds && ds->Editando();
}

void tNavigatorNew::AcompanharDetalhe(TDataSet* detalhe) {
  if (!detalhe || detalhes_.contains(detalhe)) return;
  detalhes_.append(detalhe);
  connect(detalhe, &TDataSet::estadoMudou, this, [this] { Atualizar(); });
  Atualizar();
}

bool tNavigatorNew::DetalhePendente() const {
  for (const QPointer<TDataSet>& d : detalhes_)
    if (d && d->Editando()) return true;
  return false;
}

// The detail's row first: its checks may refuse it while the record waits.
void tNavigatorNew::PostarPendente() {
  for (const QPointer<TDataSet>& d : detalhes_)
    if (d && d->Editando()) d->Post();
  if (Editando()) DataSet()->Post();
}

QString tNavigatorNew::ChaveDireitos() const {
  if (!ChavePropria.isEmpty()) return ChavePropria;
  for (QObject* o = parent(); o; o = o->parent())
    if (qobject_cast<TForm*>(o) && o->metaObject()->superClass() == &TForm::staticMetaObject)
      return ChaveFormulario(o);
  const TForm* form = FormularioDe(const_cast<tNavigatorNew*>(this));
  return form ? ChaveFormulario(form) : QString();
}

void tNavigatorNew::Mover(void (TDataSet::*mover)()) {
  TDataSet* ds = DataSet();
  if (!ds) return;
  PostarPendente();
  (ds->*mover)();
}

void tNavigatorNew::First() { Mover(&TDataSet::First); }
void tNavigatorNew::Prior() { Mover(&TDataSet::Prior); }
void tNavigatorNew::Next() { Mover(&TDataSet::Next); }
void tNavigatorNew::Last() { Mover(&TDataSet::Last); }
void tNavigatorNew::Post() { PostarPendente(); }

void tNavigatorNew::Cancel() {
  for (const QPointer<TDataSet>& d : detalhes_)
    if (d && d->Editando()) d->Cancel();
  if (TDataSet* ds = DataSet()) ds->Cancel();
}

void tNavigatorNew::Insert() {
  TDataSet* ds = DataSet();
  if (!ds || !PermiteIncluir(ChaveDireitos(), true)) return;
  PostarPendente();
  ds->Insert();
  FocarPrimeiroCampo(true);
}

void tNavigatorNew::Edit() {
  TDataSet* ds = DataSet();
  if (!ds || Editando() || !PermiteAlterar(ChaveDireitos(), true)) return;
  ds->Edit();
}

void tNavigatorNew::Delete() {
  if (DeleteOnClickAlternativo) {
    DeleteOnClickAlternativo();
    return;
  }
  TDataSet* ds = DataSet();
  if (!ds || !PermiteExcluir(ChaveDireitos(), true)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 3) != 1) return;
  // Only a stored record is marked; a new one is dropped, and an empty data
  // set refuses (marking would append a record to mark).
  if (ds->State() != S::dsInsert && !ds->IsEmpty() && ds->FindField(QStringLiteral("ativo")))
    Inativar(*ds);
  else
    ds->Delete();
  PostarPendente();
}

// The F6 press goes first to the entry of the form's own menus bound to it,
// as a key typed in the form would; with none, to the focused control.
void tNavigatorNew::Find() {
  TForm* form = FormularioDe(this);
  QWidget* alvo = form && form->focusWidget() ? form->focusWidget() : this;
  if (QAction* entrada = EntradaDoAtalho(form, QKeySequence(Qt::Key_F6))) {
    entrada->trigger();
    return;
  }
  Entregar(alvo, QEvent::KeyPress);
  Entregar(alvo, QEvent::KeyRelease);
}

bool tNavigatorNew::FocarPrimeiroCampo(bool trazerPainel) {
  const TDataSet* ds = DataSet();
  QWidget* escopo = FormularioDe(this);
  if (!escopo) escopo = window();
  if (!ds || firstField_.isEmpty()) return false;
  for (QWidget* w : escopo->findChildren<QWidget*>()) {
    const auto* controle = dynamic_cast<const TControleDeCampo*>(w);
    const TField* f = controle ? controle->Field() : nullptr;
    if (f && f->DataSet() == ds && f->FieldName().compare(firstField_, Qt::CaseInsensitive) == 0 &&
        w->isEnabled() && !w->isHidden()) {
      if (trazerPainel) MostrarPainelDaLista(*w);
      FocarControle(w);
      return true;
    }
  }
  return false;
}
