// The lookup form: its components and the events of the window.
#include "foundation/geral/fin_ger.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "foundation/db/consulta_cursor.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/geral/fin_ger_partes.h"
#include "foundation/geral/ligacao_formulario.h"
#include "foundation/geral/novo_recurso.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid_new.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/teclas_retidas.h"
#include "ui_fin_ger.h"

using fin_ger::ArquivoConfig;

namespace {
class Maiusculas : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString& texto, int&) const override {
    texto = texto.toUpper();
    return Acceptable;
  }
};
}  // namespace

TFinGer::TFinGer(QWidget* dono) : TForm(dono) {
  DispensarDigitacao(*this);   // a look-up: what is typed is a search, not work
  CriarComponentes();
  KeyPreview = true;
  OnShow = [this](TForm&) { FormShow(); };
  OnActivate = [this](TForm&) { FormActivate(); };
  OnClose = [this](TForm&, TCloseAction&) { FormClose(); };
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers mods) { FormKeyDown(tecla, mods); };

  const QString secao = SecaoEstado(true);
  auto marcado = [&](const char* chave) {
    return LerValorIni(ArquivoConfig, secao, QLatin1String(chave), QStringLiteral("0")) == u'1';
  };
  cbPar->setChecked(marcado("Par"));
  cbCus->setChecked(marcado("Cus"));
  cbEst->setChecked(marcado("Est"));
  NumCar = 1;
}

// The handlers read the form's own state: they leave before it goes, and the
// query's cursor is closed while the form still knows its connection.
TFinGer::~TFinGer() {
  disconnect(ativo, nullptr, this, nullptr);
  tBusPar->stop();
  Timer1->stop();
  try {
    q->Close();
  } catch (const std::exception&) {
    // Closing a cursor that is gone loses nothing.
  }
}

void TFinGer::CriarComponentes() {
  Ui::TFinGer ui;
  ui.setupUi(this);
  pFil = ui.pFil;
  pcEst = ui.pcEst;
  tsEst1 = ui.tsEst1;
  sgEst1 = ui.sgEst1;
  Panel4 = ui.Panel4;
  eFind = ui.eFind;
  cbCam = ui.cbCam;
  // No caption stands beside the search box and the field list: a screen
  // reader reads them by what they do.
  eFind->setAccessibleName(QStringLiteral("Procurar"));
  cbCam->setAccessibleName(QStringLiteral("Procurar por"));
  bCon = ui.bCon;
  gPar = ui.gPar;
  cbPar = ui.cbPar;
  cbEst = ui.cbEst;
  cbCus = ui.cbCus;
  Panel5 = ui.Panel5;
  DBGrid2 = ui.DBGrid2;
  Image1 = ui.Image1;
  rel = ui.rel;
  pDet = ui.pDet;
  pDadProVal = ui.pDadProVal;
  DBText2 = ui.DBText2;
  DBText3 = ui.DBText3;
  Panel1 = ui.Panel1;
  pTecAta = ui.pTecAta;
  Panel2 = ui.Panel2;
  pBot = ui.pBot;
  bExc = ui.bExc;
  bRec = ui.bRec;
  cbRecVar = ui.cbRecVar;
  ok = ui.ok;
  cancelar = ui.cancelar;
  cadastro = ui.cadastro;
  inserir = ui.inserir;
  QFont titulos(QStringLiteral("Arial"), 13, QFont::Bold);
  DBGrid2->horizontalHeader()->setFont(titulos);
  const std::pair<QPushButton*, QStyle::StandardPixmap> figuras[] = {
      {bExc, QStyle::SP_TrashIcon},
      {bRec, QStyle::SP_BrowserReload},
      {ok, QStyle::SP_DialogOkButton},
      {cancelar, QStyle::SP_DialogCancelButton},
      {cadastro, QStyle::SP_FileDialogDetailedView}};
  for (const auto& [botao, figura] : figuras) botao->setIcon(style()->standardIcon(figura));

  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("CIDADE"));
  q = new ConsultaCursor(this);
  q->setObjectName(QStringLiteral("q"));
  ativo = new TDataSource(this);
  ativo->setObjectName(QStringLiteral("ativo"));
  ativo->AutoEdit = false;
  ativo->SetDataSet(p);
  Filtro = new tFiltro(this);
  Filtro->setObjectName(QStringLiteral("Filtro"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  tBusPar = new QTimer(this);
  tBusPar->setObjectName(QStringLiteral("tBusPar"));
  tBusPar->setInterval(15);
  qDetMer = new Consulta(this);
  qDetMer->setObjectName(QStringLiteral("qDetMer"));
  LigarPropriedades(*this);

  // The search text is upper case, every letter kept ("São" is "SÃO"): the
  // box turns what comes in itself, never replacing its text while a key or
  // a composed letter is still being taken.
  eFind->setValidator(new Maiusculas(eFind));
  connect(eFind, &QLineEdit::textChanged, this, [this] { eFindChange(); });
  connect(eFind, &QLineEdit::textEdited, this, [this] { comecouPelaLetra_ = false; });
  // The list is left by Tab and Shift+Tab like any control, not walked
  // cell by cell.
  DBGrid2->setTabKeyNavigation(false);
  connect(eFind, &QLineEdit::returnPressed, this, [this] { Confirmar(); });
  connect(cbCam, &QComboBox::activated, this, [this] { cbCamChange(); });
  connect(bCon, &QPushButton::clicked, this, [this] { bConClick(); });
  connect(cbPar, &QCheckBox::clicked, this, [this] {
    gPar->setValue(0);
    tBusPar->start();
    eFind->setFocus();
  });
  connect(cbCus, &QCheckBox::toggled, this, [this] { AlternarCusto(); });
  connect(cbEst, &QCheckBox::toggled, this, [this] { AlternarEstoque(); });
  connect(tBusPar, &QTimer::timeout, this, [this] { tBusParTimer(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(ativo, &TDataSource::registroMudou, this, [this] { ativoDataChange(); });
  connect(ativo, &TDataSource::dadosMudaram, this, [this] { ativoDataChange(); });
  connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { Confirmar(); });
  eFind->installEventFilter(this);
  DBGrid2->installEventFilter(this);
  LigarBotoes();
}

void TFinGer::LigarBotoes() {
  connect(bExc, &QPushButton::clicked, this, [this] { bExcClick(); });
  connect(bRec, &QPushButton::clicked, this, [this] { bRecClick(); });
  connect(ok, &QPushButton::clicked, this, [this] { Confirmar(); });
  connect(cancelar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(cadastro, &QPushButton::clicked, this, [this] { cadastroClick(); });
  connect(inserir, &QPushButton::clicked, this, [this] { inserirClick(); });
}

TDataSet* TFinGer::DataSetAtual() const { return cad.sql.isEmpty() ? static_cast<TDataSet*>(p) : q; }

bool TFinGer::Consultando() const { return !cad.sql.isEmpty(); }

QString TFinGer::ValorEscolhido(const QString& forestKey, const QString& campoDaCaixa) const {
  const TDataSet* ds = DataSetAtual();
  if (!ds->Active() || ds->IsEmpty()) return {};
  if (const TField* f = campoDaCaixa.isEmpty() ? nullptr : ds->FindField(campoDaCaixa)) return f->AsString();
  QString campo = ParteCampo(cad.Resultado);
  if (campo.isEmpty()) campo = forestKey;
  if (campo.isEmpty() && !campos_.empty()) campo = campos_.front().nome;
  const TField* f = campo.isEmpty() ? nullptr : ds->FindField(campo);
  if (!f && !ds->Fields().empty()) f = ds->Fields().front().get();
  return f ? f->AsString() : QString();
}

// OK, Enter or a double click in the grid: the lookup hands back the
// current row's value (or the field's own value when there is no row).
void TFinGer::Confirmar() { SetModalResult(mrOk); }

// The order labels, "F5 Código", "F6 Nome" ..., one per order across the grid.
void TFinGer::MontarRotulosOrdem() {
  qDeleteAll(pTecAta->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
  const int n = static_cast<int>(ordens_.size());
  if (n == 0) return;
  const int largura = DBGrid2->width() / n;
  for (int i = 0; i < n; ++i) {
    auto* l = new QLabel(QStringLiteral("F%1 %2").arg(i + 5).arg(ordens_[size_t(i)].rotulo), pTecAta);
    l->setObjectName(QStringLiteral("lOrdem%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(i * largura, 0, largura, pTecAta->height());
    l->setProperty("ordem", i);
    l->installEventFilter(this);
    l->show();
  }
}

void TFinGer::FormShow() {
  // The list is announced by what it lists ("Cidades" of "Encontrar
  // Cidades") and, as the row moves, by the row it is on.
  QString lista = Caption();
  if (lista.startsWith(QLatin1String("Encontrar "))) lista = lista.mid(10);
  DBGrid2->setAccessibleName(lista.trimmed());
  AnunciarLinha();
  MontarRotulosOrdem();
  TomarLetraPendente();
  RestaurarEstado();
  bCon->setVisible(Consultando());
  if (!Consultando() && p->TableName().compare(QLatin1String("represen"), Qt::CaseInsensitive) == 0)
    AvisarNovoRecurso(*this,
                      QStringLiteral("Em alguns casos o botão novo nessa tela não funcionava, agora passaram a "
                                     "funcionar, caso encontre algum lugar que não funcione comunique o suporte"),
                      QStringLiteral("Ins"));
  FormActivate();
}

void TFinGer::FormActivate() {
  eFind->setFocus();
  // The next letter typed follows the one that opened the lookup.
  if (comecouPelaLetra_) eFind->end(false);
  else eFind->selectAll();
  EspalharBotoes();
  // The keys typed after that letter, before the search box was here.
  EntregarTeclasRetidas(eFind);
}

namespace {
constexpr int kIntervaloMinimoBotoes = 4;
}  // namespace

// OK, Cancel, then the register and insert buttons that show.
QList<QPushButton*> TFinGer::BotoesSeguintes() const {
  QList<QPushButton*> seguintes{ok, cancelar};
  if (!cadastro->isHidden()) seguintes << cadastro;
  if (!inserir->isHidden()) seguintes << inserir;
  return seguintes;
}

// Each button keeps the designed width unless its text and picture need more.
void TFinGer::AjustarBotoes() {
  const int designado = ok->width();
  const auto ajustar = [designado](QPushButton* b) {
    b->resize(std::max(designado, b->sizeHint().width()), std::max(b->height(), b->sizeHint().height()));
  };
  ajustar(bExc);
  ajustar(bRec);
  for (QPushButton* b : BotoesSeguintes()) ajustar(b);
}

// The buttons after "Excluídos" spread over the grid's width.
void TFinGer::EspalharBotoes() {
  AjustarBotoes();
  const QList<QPushButton*> seguintes = BotoesSeguintes();
  int ocupado = bExc->width();
  for (QPushButton* b : seguintes) ocupado += b->width();
  const int k = static_cast<int>(seguintes.size());
  const int intervalo = std::max(kIntervaloMinimoBotoes, (DBGrid2->width() - ocupado) / k);
  bExc->move(DBGrid2->x(), 4);
  int x = bExc->x() + bExc->width();
  for (QPushButton* b : seguintes) {
    b->move(x + intervalo, 4);
    x = b->x() + b->width();
  }
  bRec->move(DBGrid2->x(), 4 + bExc->height() + 4);
  cbRecVar->move(bRec->x() + bRec->width() + 8, bRec->y() + 5);
  ok->show();
  cancelar->show();
}

// How much wider the grid must be for what stands on its width to show
// whole: the buttons below it, spread a least gap apart, and the search
// row's switches right of the order.
int TFinGer::FaltaAoLadoDaGrade() const {
  int botoes = bExc->width();
  for (QPushButton* b : BotoesSeguintes()) botoes += b->width() + kIntervaloMinimoBotoes;
  const int busca = Panel4->childrenRect().right() + 1 + DBGrid2->x() - Panel4->width();
  return std::max({0, botoes - DBGrid2->width(), busca});
}

QString TFinGer::SecaoEstado(bool semSufixo) const {
  QString nome = objectName();
  if (semSufixo) nome = nome.section(u'_', 0, 0);
  return nome + u'.' + Pg.gCodUsuario;
}

// The lookup's saved state: order index, "|", text, "|", value chosen.
void TFinGer::RestaurarEstado() {
  if (!eFind->text().isEmpty() || TeclaPendente != 0 || cad.NomeCampo.isEmpty()) return;
  const QString salvo = LerValorIni(ArquivoConfig, SecaoEstado(false), cad.NomeCampo);
  if (salvo.isEmpty()) return;
  const int ordem = salvo.section(u'|', 0, 0).toInt();
  const QString texto = salvo.section(u'|', 1, 1);
  const QSignalBlocker bloqueio(eFind);
  if (F3) {
    if (ordem >= 0 && ordem < cbCam->count()) {
      cbCam->setCurrentIndex(ordem);
      AplicarOrdem();
    }
    eFind->setText(texto);
  } else if (cbCam->currentIndex() == ordem) {
    eFind->setText(texto);
  }
  eFind->selectAll();
  gPar->setValue(0);
  tBusPar->start();
}

void TFinGer::FormClose() {
  tBusPar->stop();
  Timer1->stop();
  try {
    QString primeiro;
    const TDataSet* ds = DataSetAtual();
    if (ds->Active() && !ds->IsEmpty() && !campos_.empty())
      if (const TField* f = ds->FindField(campos_.front().nome)) primeiro = f->AsString();
    if (!cad.NomeCampo.isEmpty())
      GravarValorIni(ArquivoConfig, SecaoEstado(false), cad.NomeCampo,
                     QString::number(cbCam->currentIndex()) + u'|' + eFind->text() + u'|' + primeiro);
    const QString secao = SecaoEstado(true);
    auto um = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    GravarValorIni(ArquivoConfig, secao, QStringLiteral("Par"), um(cbPar));
    GravarValorIni(ArquivoConfig, secao, QStringLiteral("Est"), um(cbEst));
    GravarValorIni(ArquivoConfig, secao, QStringLiteral("Cus"), um(cbCus));
  } catch (...) {
    // The saved state is a convenience: a failure to keep it loses nothing.
  }
}

void TFinGer::FormKeyDown(int& tecla, Qt::KeyboardModifiers mods) {
  const bool ctrl = mods & Qt::ControlModifier;
  if (ctrl && tecla == Qt::Key_Insert) {
    inserirClick();
  } else if (tecla >= Qt::Key_F5 && tecla <= Qt::Key_F8 && !ctrl) {
    SelecionarOrdem(tecla - Qt::Key_F5);
  } else if (ctrl && tecla == Qt::Key_C) {
    cbCus->setChecked(!cbCus->isChecked());
  } else if (ctrl && tecla == Qt::Key_E) {
    cbEst->setChecked(!cbEst->isChecked());
  } else if (tecla == Qt::Key_Escape) {
    SetModalResult(mrCancel);
  } else {
    return;
  }
  tecla = 0;
}

// Keys of the search text: the arrows move the rows (the next search only
// moves the caret), Left drops the last character, Delete clears the text.
bool TFinGer::eFindKeyDown(int tecla) {
  TDataSet* ds = DataSetAtual();
  auto mover = [&](int passos) {
    if (!ds->Active()) return;
    for (int i = 0; i < std::abs(passos); ++i) passos > 0 ? ds->Next() : ds->Prior();
    IgnoreTecla = true;
  };
  switch (tecla) {
    case Qt::Key_Down: mover(1); return true;
    case Qt::Key_Up: mover(-1); return true;
    case Qt::Key_PageUp: mover(-6); return true;
    case Qt::Key_PageDown: mover(6); return true;
    case Qt::Key_Left: {
      QString t = eFind->text();
      t.chop(1);
      eFind->setText(t);
      return true;
    }
    case Qt::Key_Delete: eFind->clear(); return true;
    default: return false;
  }
}

// The letter that opened the lookup from a code field is the first of its
// search, there as the lookup shows: the key's release is not waited for,
// as it reaches the window the keys were on while the lookup was not yet
// active.
void TFinGer::TomarLetraPendente() {
  if (TeclaPendente == 0) return;
  const QChar letra(TeclaPendente);
  TeclaPendente = 0;
  eFind->setText(letra + eFind->text());
  comecouPelaLetra_ = true;
}

bool TFinGer::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == eFind && evento->type() == QEvent::KeyPress)
    return eFindKeyDown(static_cast<QKeyEvent*>(evento)->key());
  if (objeto == DBGrid2 && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Confirmar();
      return true;
    }
  }
  if (evento->type() == QEvent::MouseButtonPress && objeto->property("ordem").isValid()) {
    SelecionarOrdem(objeto->property("ordem").toInt());
    return true;
  }
  return TForm::eventFilter(objeto, evento);
}
