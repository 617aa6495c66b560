#include "finance/treasury/cadcc.h"

#include <QAction>
#include <QColor>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "business/sql_meu.h"
#include "finance/treasury/contas/linhas_conta.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/campos_dinamicos.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbcheckbox.h"
#include "foundation/ui/dbradiogroup.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "foundation/ui/menu.h"
#include "ui_cadcc.h"

namespace {
const QString kLocalPagamentoPadrao = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
// Banks from here up (card operators, the cash box, the accounts' own rows)
// keep agency and account as free text.
constexpr int kPrimeiroBancoSemTesteDigitos = 800;
constexpr int kBancoCaixa = 999;

// The columns of `CC` this form shows, hides or computes itself: never
// made again as user fields.
QStringList CamposPropriosConta() {
  return {QStringLiteral("cod"), QStringLiteral("codban"), QStringLiteral("age"), QStringLiteral("cc"),
          QStringLiteral("codcat"), QStringLiteral("uticai"), QStringLiteral("sal"), QStringLiteral("salblo"),
          QStringLiteral("agedig"), QStringLiteral("ccdig"), QStringLiteral("ced"), QStringLiteral("ceddig"),
          QStringLiteral("car"), QStringLiteral("pasarqrem"), QStringLiteral("seqarqrem"), QStringLiteral("padcna"),
          QStringLiteral("raz"), QStringLiteral("cgc"), QStringLiteral("pos"), QStringLiteral("codcccor"),
          QStringLiteral("ativo"), QStringLiteral("proch"), QStringLiteral("locpag"), QStringLiteral("limcre"),
          QStringLiteral("porjurlimcre"), QStringLiteral("limdes"), QStringLiteral("porjurlimdes"),
          QStringLiteral("fonage"), QStringLiteral("gercon"), QStringLiteral("consalblo"), QStringLiteral("entflucai"),
          QStringLiteral("rua"), QStringLiteral("fon"), QStringLiteral("salexp"), QStringLiteral("obs"),
          QStringLiteral("pronumbol"), QStringLiteral("ins")};
}

QString TextoConta(const TDataSet& ds, const char* campo) {
  const TField* f = ds.FindField(QString::fromLatin1(campo));
  return f ? f->AsString().trimmed() : QString();
}

bool SoDigitosConta(const QString& s) {
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

const char* const kCamposBancarios[] = {"CodBan", "Age", "AgeDig", "cc", "ccdig"};
}  // namespace

tcadCC::tcadCC(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("CC"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  tCarCobCc = new Tabela(this);
  tCarCobCc->setObjectName(QStringLiteral("tCarCobCc"));
  tCarCobCc->SetTableName(QStringLiteral("CarCobCc"));
  tCarCobCc->setTag(1);   // follows the account shown
  dsCarCobCc = new TDataSource(this);
  dsCarCobCc->setObjectName(QStringLiteral("dsCarCobCc"));
  dsCarCobCc->SetDataSet(tCarCobCc);
  dsCarCobCc->AutoEdit = false;

  Ui::tcadCC ui;
  ui.setupUi(this);
  LigarComponentesCadastro(ui);
  pDet = ui.pDet;
  pgCC = ui.pgCC;
  tsCed = ui.tsCed;
  tsCar = ui.tsCar;
  tsRem = ui.tsRem;
  eCodBan = ui.eCodBan;
  eBan = ui.eBan;
  eAge = ui.eAge;
  DBEdit3 = ui.DBEdit3;
  eSal = ui.eSal;
  eSalBlo = ui.eSalBlo;
  eCat = ui.eCat;
  ePasArqRem = ui.ePasArqRem;
  eSeqArqRem = ui.eSeqArqRem;
  ePadCNA = ui.ePadCNA;
  DBGrid1 = ui.DBGrid1;
  pSalGer = ui.pSalGer;
  eSalGer = ui.eSalGer;
  gCar = ui.gCar;
  SpeedButton7 = ui.SpeedButton7;
  SpeedButton8 = ui.SpeedButton8;
  bPasArq = ui.bPasArq;
  AlterarConta1 = ui.AlterarConta1;
  ui.rgPro->SetItems({QStringLiteral("Não"), QStringLiteral("Sim")});
  ui.rgPro->Values = {QStringLiteral("0"), QStringLiteral("1")};
  ui.rgPro->SetColumns(2);
  ui.rgTipDia->SetItems({QStringLiteral("Corridos"), QStringLiteral("Úteis")});
  ui.rgTipDia->Values = {QStringLiteral("0"), QStringLiteral("1")};
  ui.rgTipDia->SetColumns(2);
  for (TDBCheckBox* c : {ui.cbConSalBlo, ui.cbEntFluCai, ui.cbUtiCai}) {
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
  }
  DBEdit3->installEventFilter(this);

  PrepararConta();
  PrepararCarteiras();
  CriarCamposDinamicos(*this, *dsp, *pDad, nullptr, CamposPropriosConta());
  PrepararCadastroLista(*p, Lista1, DBGrid1, pDet);
  connect(Lista1, &QAction::triggered, this, [this] { ExibirLista(); });
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDet);
  alterar_ = findChild<QAction*>(QStringLiteral("ALTERAR1"));
  ExibirLista();
  MostrarNomes();
  MostrarCarteiras();
  EstadoDaConta();
}

void tcadCC::PrepararConta() {
  p->BeforeInsert = [this](TDataSet&) {
    TravarSaldos();
    TravarDadosBancarios(false);
  };
  p->OnNewRecord = [this](TDataSet&) { NovaConta(); };
  // The fields are made when the table opens.
  p->AfterOpen = [this](TDataSet&) { FormatarSaldos(); };
  p->BeforeEdit = [this](TDataSet&) { AntesDeAlterarConta(); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravarConta(); };
  p->AfterPost = [this](TDataSet&) { DepoisDeGravarConta(); };
  p->AfterScroll = [this](TDataSet&) {
    MostrarNomes();
    MostrarCarteiras();
  };
  p->AfterCancel = [this](TDataSet&) { MostrarNomes(); };
  connect(dsp, &TDataSource::estadoMudou, this, [this] { EstadoDaConta(); });
  connect(dsCarCobCc, &TDataSource::estadoMudou, this, [this] { EstadoDaConta(); });
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    if (campo && (campo->FieldName().compare(QLatin1String("CodBan"), Qt::CaseInsensitive) == 0 ||
                  campo->FieldName().compare(QLatin1String("CodCat"), Qt::CaseInsensitive) == 0))
      MostrarNomes();
  });
  connect(bPasArq, &QPushButton::clicked, this, [this] { bPasArqClick(); });
  connect(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
  connect(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
  AoClicar(AlterarConta1, [this] { AlterarConta1Click(); });
  // The list: negative balances in red.
  DBGrid1->Modelo()->CorDaLinha = [this](int recNo) -> QVariant {
    const TField* sal = p->FindField(QStringLiteral("sal"));
    if (!sal) return {};
    const QString texto = recNo == p->RecNoNaGrade() ? sal->AsString() : p->ValorNaLinhaDaGrade(recNo, sal).toString();
    const std::optional<Decimal> v = Decimal::LerSimples(texto.trimmed());
    return v && *v < Decimal::LerSimples(QStringLiteral("-0.0001")).value() ? QVariant(QColor(Qt::red)) : QVariant();
  };
}

// The list view also shows the general balance under the grid.
void tcadCC::ExibirLista() {
  const bool lista = DBGrid1->isVisibleTo(this);
  pSalGer->setVisible(lista);
  if (lista) MostrarSaldoGeral();
}

void tcadCC::MostrarSaldoGeral() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select sum(sal) sal from cc where ((ativo=1) or (ativo is null))"));
  eSalGer->setText(Decimal::LerSimples(TextoEm(r, 0, 0)).value_or(Decimal()).Formatar(2, true));
}

// The balance in cents always; the blocked balance with its thousands too.
void tcadCC::FormatarSaldos() {
  if (TField* saldo = p->FindField(QStringLiteral("sal"))) saldo->DisplayFormat = QStringLiteral("0.00");
  if (TField* bloqueado = p->FindField(QStringLiteral("salblo"))) bloqueado->DisplayFormat = QStringLiteral("#,##0.00");
}

void tcadCC::MostrarNomes() {
  if (!p->Active()) return;
  const QString banco = TextoConta(*p, "CodBan");
  const QString empresa = TextoConta(*p, "CodCat");
  // A code with no row (the cash box's bank on a fresh installation) shows no name.
  auto nome = [](const QString& sql, const QString& cod) {
    if (cod.isEmpty()) return QString();
    const ResultadoPg r = ExecutarMeu(sql, {cod.toInt()});
    return r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
  };
  eBan->setText(nome(QStringLiteral("select ban from banco where cod = $1"), banco));
  eCat->setText(nome(QStringLiteral("select cat from categori where cod = $1"), empresa));
}

// "Alterar" while the account is neither edited nor inserted, with Ctrl+Enter
// while it may be used; the wallets are edited in place only with the account.
void tcadCC::EstadoDaConta() {
  const TDataSetState estado = p->State();
  if (alterar_) {
    const bool livre = estado == TDataSetState::dsBrowse;
    alterar_->setEnabled(livre);
    alterar_->setShortcuts(livre ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Return),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Enter)}
                                 : QList<QKeySequence>{});
  }
  const bool editando = estado == TDataSetState::dsEdit;
  dsCarCobCc->AutoEdit = editando;
  // A wallet just inserted is typed in place too.
  gCar->SetReadOnly(!editando && !(tCarCobCc->Active() && tCarCobCc->Editando()));
  if (estado == TDataSetState::dsBrowse && pSalGer->isVisible()) MostrarSaldoGeral();
}

void tcadCC::TravarSaldos() {
  const bool pode = VerificarPermissao(QStringLiteral("AltSal"), QStringLiteral("CadCc"));
  for (const char* campo : {"sal", "salblo"}) p->FieldByName(QString::fromLatin1(campo))->ReadOnly = !pode;
}

void tcadCC::TravarDadosBancarios(bool travar) {
  for (const char* campo : kCamposBancarios) p->FieldByName(QString::fromLatin1(campo))->ReadOnly = travar;
}

void tcadCC::NovaConta() {
  p->FieldByName(QStringLiteral("LocPag"))->SetAsString(kLocalPagamentoPadrao);
  p->FieldByName(QStringLiteral("EntFluCai"))->SetAsInteger(1);
}

bool tcadCC::ContaTemCarteiras() const {
  const TField* cod = p->FindField(QStringLiteral("cod"));
  if (!cod || cod->IsNull()) return false;
  return InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from carcobcc where codcc = $1"), {cod->AsInteger()}), 0, 0) > 0;
}

// Asked before the row's lock is taken.
void tcadCC::AntesDeAlterarConta() {
  TravarSaldos();
  const bool travar = ContaTemCarteiras();
  if (travar)
    ExibirMensagem(QStringLiteral("Carteira já homologada"),
                   QStringLiteral("Já existem carteiras homologadas para boleto e/ou remessa, portanto alguns campos não "
                                  "serão editáveis para evitar erros de cobrança"),
                   4, 1);
  TravarDadosBancarios(travar);
}

void tcadCC::Recusar(QWidget* aba, QWidget* foco, const QString& titulo, const QString& texto, int figura) {
  if (aba) pgCC->setCurrentWidget(aba);
  ExibirMensagem(titulo, texto, figura, 1);
  FocarControleEmBranco(foco);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

bool tcadCC::PasArqRem(const QString& pasta) {
  const QString p = pasta.trimmed();
  if (p.isEmpty() || QFileInfo(p).isDir()) return true;
  pgCC->setCurrentWidget(tsRem);
  ExibirMensagem(QStringLiteral("Pasta não encontrada"),
                 QStringLiteral("Não foi possível encontrar a pasta |") + p +
                     QStringLiteral("|-Verifique na aba Arquivo de Remessa, campo Pasta do Arquivo") +
                     QStringLiteral("| alterando para a pasta correta."),
                 1, 1);
  if (ePasArqRem->isVisible()) ePasArqRem->setFocus();
  return false;
}

void tcadCC::TestarInteiroCadastro(const TField& campo, const QString& rotulo, QWidget* controle) {
  if (SoDigitosConta(campo.AsString().trimmed())) return;
  Recusar(nullptr, controle, QStringLiteral("Não pode confirmar"),
          QStringLiteral("Campo ") + rotulo + QStringLiteral(" deve conter somente inteiros"), 4);
}

void tcadCC::AntesDeGravarConta() {
  if (!PasArqRem(TextoConta(*p, "PasArqRem"))) throw tMeuErro(QStringLiteral("SemMensagem"));
  const QString padrao = TextoConta(*p, "PadCNA");
  if (!padrao.isEmpty() && padrao != QLatin1String("240") && padrao != QLatin1String("400"))
    Recusar(tsRem, ePadCNA, QStringLiteral("Padrão CNAB inválido"), QStringLiteral("Padrão válido: 240 ou 400"), 1);
  // Empty balances are stored as zero, whatever the user may change.
  for (const char* campo : {"sal", "salblo"}) {
    TField* f = p->FieldByName(QString::fromLatin1(campo));
    if (!f->IsNull() && !f->AsString().trimmed().isEmpty()) continue;
    const bool travado = f->ReadOnly;
    f->ReadOnly = false;
    f->SetAsCurrency(Decimal());
    f->ReadOnly = travado;
  }
  const TField* banco = p->FieldByName(QStringLiteral("CodBan"));
  if (!banco->IsNull() && banco->AsInteger() < kPrimeiroBancoSemTesteDigitos) {
    TestarInteiroCadastro(*p->FieldByName(QStringLiteral("Age")), QStringLiteral("Agência"), eAge);
    TestarInteiroCadastro(*p->FieldByName(QStringLiteral("cc")), QStringLiteral("Nº Conta"), DBEdit3);
  }
}

// The account's bank row (its rights came with the post).
void tcadCC::DepoisDeGravarConta() {
  ContaSalva conta;
  conta.cod = p->FieldByName(QStringLiteral("cod"))->AsInteger();
  conta.codBan = p->FieldByName(QStringLiteral("CodBan"))->AsInteger();
  conta.age = TextoConta(*p, "Age");
  conta.cc = TextoConta(*p, "cc");
  conta.nomeBanco = eBan->text().trimmed();
  if (!GarantirBancoConta(conta))
    ExibirMensagem(QStringLiteral("Erro ao inserir banco"),
                   QStringLiteral("Não foi possível cadastrar um banco correspondente a essa conta corrente."), 1, 1);
  MostrarCarteiras();
}

// "Nº Conta:" takes digits and backspace only, unless the bank is the cash box.
bool tcadCC::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == DBEdit3 && evento->type() == QEvent::KeyPress && p->Active()) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const QString texto = tecla->text();
    const bool caixa = p->FieldByName(QStringLiteral("CodBan"))->AsString().trimmed().toInt() == kBancoCaixa;
    if (!caixa && !texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isDigit()) return true;
  }
  return TForm::eventFilter(alvo, evento);
}

// The folder chooser starts at the program folder; the folder chosen is
// checked at once.
void tcadCC::bPasArqClick() {
  if (!p->Editando()) {
    ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("É necessário clicar em editar antes de fazer a alteração."), 1, 1);
    return;
  }
  QString pasta = TextoConta(*p, "PasArqRem");
  if (!SelecionarPasta(QStringLiteral("Escolha a Pasta do Banco ") + eBan->text().trimmed(), PastaSistema, pasta)) return;
  p->FieldByName(QStringLiteral("PasArqRem"))->SetAsString(pasta);
  if (PasArqRem(pasta)) eSeqArqRem->setFocus();
}
