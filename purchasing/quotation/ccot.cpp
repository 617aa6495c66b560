#include "purchasing/quotation/ccot.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "business/sql_meu.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadastro_lista.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/faixa_campos_usuario.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/menu.h"
#include "purchasing/quotation/requisicao_compra.h"
#include "sales/order/itementry/movinspro.h"
#include "ui_ccot.h"

namespace {
void TituloCampoRequisicao(TDataSet& ds, const char* campo, const QString& titulo, const QString& formato = {}) {
  if (TField* f = ds.FindField(QLatin1String(campo))) {
    f->DisplayLabel = titulo;
    if (!formato.isEmpty()) f->DisplayFormat = formato;
  }
}

QString CelulaRequisicao(const QTableWidget* g, int linha, int coluna) {
  const QTableWidgetItem* i = g->item(linha, coluna);
  return i ? i->text() : QString();
}

void FalhaInsercaoRequisicao(const QString& texto) {
  ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível inserir.||Mensagem:|") + texto, 1, 1);
}
}  // namespace

tcadCot::tcadCot(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  p = new Tabela(this);
  p->setObjectName(QStringLiteral("p"));
  p->SetTableName(QStringLiteral("Cot"));
  dsp = new TDataSource(this);
  dsp->setObjectName(QStringLiteral("dsp"));
  dsp->SetDataSet(p);
  qIte = new Consulta(this);
  qIte->setObjectName(QStringLiteral("qIte"));
  qIte->SetConnection(Conexao);
  dsIte = new TDataSource(this);
  dsIte->setObjectName(QStringLiteral("dsIte"));
  dsIte->SetDataSet(qIte);

  Ui::tcadCot ui;
  ui.setupUi(this);
  nav = ui.nav, pDad = ui.pDad, gIte = ui.gIte, DBGrid1 = ui.DBGrid1;
  eCodCenCus = ui.eCodCenCus, eCodCat = ui.eCodCat;
  lCenCus = ui.lCenCus, lCat = ui.lCat, lQua = ui.lQua, lVal = ui.lVal;
  bIns = ui.bIns, bExc = ui.bExc, bEnvEma = ui.bEnvEma;
  Lista1 = ui.Lista1, EnviarEmail1 = ui.EnviarEmail1, Fechar1 = ui.Fechar1;
  gIte->SetDataSource(dsIte);
  gIte->setMinimumSize(120, 80);
  gIte->installEventFilter(this);

  qIte->SQL = QStringList{QStringLiteral(
      "select itecot.*, mercador.codbar, mercador.mer, mercador.uni from itecot "
      "left join mercador on mercador.cod = itecot.codmer where itecot.codcot = :cod order by itecot.cod")};
  qIte->AdicionarCampoCalculado(QStringLiteral("ValTot"), TFieldType::ftNumeric);
  qIte->SetParam(QStringLiteral("cod"), 0);
  qIte->OnCalcFields = [](TDataSet& d) {
    d.FieldByName(QStringLiteral("ValTot"))
        ->SetAsCurrency(d.FieldByName(QStringLiteral("qua"))->AsCurrency() * d.FieldByName(QStringLiteral("val"))->AsCurrency());
  };
  qIte->AfterOpen = [](TDataSet& d) {
    TituloCampoRequisicao(d, "codbar", QStringLiteral("Referência"));
    TituloCampoRequisicao(d, "mer", QStringLiteral("Mercadoria"));
    TituloCampoRequisicao(d, "uni", QStringLiteral("Unidade"));
    TituloCampoRequisicao(d, "qua", QStringLiteral("Quantidade"));
    TituloCampoRequisicao(d, "val", QStringLiteral("Valor"), QStringLiteral("#,##0.00"));
    TituloCampoRequisicao(d, "ValTot", QStringLiteral("Vlr.Tot"), QStringLiteral("#,##0.00"));
    TituloCampoRequisicao(d, "desite", QStringLiteral("Descrição"));
    for (const char* c : {"cod", "codcot", "codmer", "envcot", "envreqcom", "exdtet", "obs"})
      if (TField* f = d.FindField(QLatin1String(c))) f->Visible = false;
  };

  p->OnNewRecord = [this](TDataSet&) { NovaRequisicao(); };
  p->BeforePost = [this](TDataSet&) { AntesDeGravar(); };
  p->AfterPost = [this](TDataSet&) { MostrarCabecalho(); };
  p->AfterScroll = [this](TDataSet&) { MostrarCabecalho(); };
  p->AfterCancel = [this](TDataSet&) { MostrarCabecalho(); };
  // A code changed by the look-up or typed shows its name at once.
  connect(dsp, &TDataSource::campoMudou, this, [this](TField* campo) {
    static const QStringList comNome{"CodCenCus", "CodCat"};
    if (campo && comNome.contains(campo->FieldName(), Qt::CaseInsensitive)) MostrarNomes();
  });
  // The register's rights are those of its menu key.
  nav->ChavePropria = QStringLiteral("MovReqCom");
  nav->DeleteOnClickAlternativo = [this] { ExcluirRequisicaoAtual(); };
  connect(bIns, &QPushButton::clicked, this, [this] { InserirItens(); });
  connect(bExc, &QPushButton::clicked, this, [this] { ExcluirItem(); });
  connect(bEnvEma, &QPushButton::clicked, this, [this] { EnviarEmail(false); });
  connect(EnviarEmail1, &QAction::triggered, this, [this] { EnviarEmail(true); });
  AoClicar(Fechar1, [this] { Close(); });

  // With a company chosen, only its requisitions.
  if (CategoriaAtual != 0) {
    p->SetFilter(QStringLiteral("CodCat=") + QString::number(CategoriaAtual));
    p->SetFiltered(true);
    eCodCat->setEnabled(false);
  }
  CriarCamposUsuario();
  PrepararCadastroLista(*p, Lista1, DBGrid1, pDad, false);
  PrepararFormulario(*this);
  ConcluirCadastroLista(*this, *p, Lista1, DBGrid1, pDad);
  relogio_ = new QTimer(this);
  relogio_->setInterval(300);
  connect(relogio_, &QTimer::timeout, this, [this] { AtualizarMenuAlterar(); });
  relogio_->start();
  MostrarCabecalho();
}

tcadCot::~tcadCot() = default;

// The installation's header fields below the designed ones.  The user and
// the e-mail flag are kept by the form; the quotation's flag, when the
// table has it, is only shown.
void tcadCot::CriarCamposUsuario() {
  CriarFaixaCamposUsuario(*this, *dsp, *pDad, 1, {QStringLiteral("CodUsu"), QStringLiteral("EnvReq")});
  if (auto* enviada = findChild<TDBEdit*>(QStringLiteral("EnvCot"))) enviada->SetReadOnly(true);
}

void tcadCot::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  if (AbrirNoCodigo.isEmpty()) return;
  p->Locate(QStringLiteral("cod"), AbrirNoCodigo.toInt());
  AbrirNoCodigo.clear();
  MostrarCabecalho();
}

// Entering the item grid while a new requisition is being typed inserts
// items, as "Inserir" does (the header is posted first).  Only a person
// entering it counts: focus given back when a window closes does not, so a
// refused header does not ask again.  Run after the focus change, not
// inside it, since it opens dialogs.
bool tcadCot::eventFilter(QObject* alvo, QEvent* e) {
  if (alvo == gIte && e->type() == QEvent::FocusIn && p->State() == TDataSetState::dsInsert) {
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(e)->reason();
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
      QMetaObject::invokeMethod(this, [this] { if (p->State() == TDataSetState::dsInsert) InserirItens(); }, Qt::QueuedConnection);
  }
  return TForm::eventFilter(alvo, e);
}

void tcadCot::closeEvent(QCloseEvent* e) {
  relogio_->stop();
  TForm::closeEvent(e);
}

int tcadCot::CodigoAtual() const {
  if (!p->Active() || p->IsEmpty() || p->State() == TDataSetState::dsInsert) return 0;
  return p->FieldByName(QStringLiteral("cod"))->AsInteger();
}

void tcadCot::NovaRequisicao() {
  const QDateTime agora = Relogio::Agora();
  p->FieldByName(QStringLiteral("dat"))->SetAsDateTime(QDateTime(agora.date(), QTime()));
  p->FieldByName(QStringLiteral("Hor"))->SetValue(QTime(agora.time().hour(), agora.time().minute()));
  p->FieldByName(QStringLiteral("EnvReq"))->SetAsInteger(0);
  if (!Pg.gCodUsuario.isEmpty()) p->FieldByName(QStringLiteral("CodUsu"))->SetAsInteger(Pg.gCodUsuario.toInt());
  if (CategoriaAtual != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(CategoriaAtual);
}

void tcadCot::AntesDeGravar() {
  if (!p->FieldByName(QStringLiteral("CodCenCus"))->IsNull()) return;
  ExibirMensagem(QStringLiteral("Informe o Centro de Custo"),
                 QStringLiteral("Necessário informar para qual obra(centro de custo) será feita esta requisição"), 1, 1);
  FocarControleEmBranco(eCodCenCus);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

// The names beside the header's codes, of the row shown or being typed
// (the first requisition has no stored row).
void tcadCot::MostrarNomes() {
  const bool comLinha = p->Active() && (!p->IsEmpty() || p->Editando());
  auto nome = [&](const char* campo, const char* sql) {
    const TField* f = comLinha ? p->FieldByName(QLatin1String(campo)) : nullptr;
    if (!f || f->IsNull()) return QString();
    const ResultadoPg r = ExecutarMeu(QLatin1String(sql), {f->AsInteger()});
    return r.Linhas() ? TextoEm(r, 0, 0) : QString();
  };
  lCenCus->setText(nome("CodCenCus", "select coalesce(cencus, '') from cencus where cod = $1"));
  lCat->setText(nome("CodCat", "select coalesce(cat, '') from categori where cod = $1"));
}

// The header's names, its items and the totals.
void tcadCot::MostrarCabecalho() {
  MostrarNomes();
  if (CodigoAtual() != codAberto_) AbrirItens();
  CalcularTotais();
}

void tcadCot::AbrirItens() {
  codAberto_ = CodigoAtual();
  qIte->Close();
  qIte->SetParam(QStringLiteral("cod"), codAberto_);
  qIte->Open();
}

void tcadCot::CalcularTotais() {
  Decimal qua, val;
  const int cod = CodigoAtual();
  if (cod > 0) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(sum(qua), 0), coalesce(sum(round(qua * val, 4)), 0) from itecot where codcot = $1"),
        {cod});
    qua = DecimalEm(r, 0, 0), val = DecimalEm(r, 0, 1);
  }
  lQua->setText(FormatoN(static_cast<long double>(qua.ParaDouble()), 5));
  lVal->setText(FormatoN(static_cast<long double>(val.ParaDouble()), 12));
}

// "Alterar" only at rest, with Ctrl+Enter while enabled.
void tcadCot::AtualizarMenuAlterar() {
  if (Conexao && Conexao->InTransaction()) return;
  const bool repouso = !p->Editando();
  for (QAction* a : findChildren<QAction*>()) {
    if (a->text().remove(u'&') != QStringLiteral("Alterar")) continue;
    a->setEnabled(repouso);
    a->setShortcut(repouso ? QKeySequence(Qt::CTRL | Qt::Key_Return) : QKeySequence());
  }
}

bool tcadCot::GravarCabecalhoNovo() {
  if (p->State() != TDataSetState::dsInsert) return true;
  try {
    p->Post();
  } catch (const tMeuErro& e) {
    if (!e.Silencioso()) ExibirMensagem(QStringLiteral("Erro"), e.Mensagem(), 1, 1);
    return false;
  }
  return true;
}

void tcadCot::InserirItens() {
  if (!GravarCabecalhoNovo()) return;
  const int cod = CodigoAtual();
  if (cod == 0) {
    ExibirMensagem(QStringLiteral("Não pode inserir!"), QStringLiteral("Não há nenhuma requisição de compras lançada."), 1, 1);
    return;
  }
  if (InteiroEm(ExecutarMeu(QStringLiteral("select coalesce(envreq, 0) from cot where cod = $1"), {cod}), 0, 0) == 1) {
    ExibirMensagem(QStringLiteral("Cotação já enviada"), QStringLiteral("Faça nova Requisição"), 1, 1);
    return;
  }
  QPointer<TmovInsPro> d;
  if (!CriarFormulario(d)) return;
  TmovInsPro::AtivarBanda(d->pValVen, true);
  d->ePorCom->setVisible(false);
  d->lPorCom->setVisible(false);
  d->eValCus->setVisible(false);
  d->lValCus->setVisible(false);
  d->TipMov = QStringLiteral("CadPedEnt");
  bool falhou = false;
  for (;;) {
    d->eQua->setText(QStringLiteral("1"));
    d->mDesIte->clear();
    if (d->ShowModal() != mrOk) break;
    // After a failure the dialog still reopens, but nothing more is written.
    if (!falhou) {
      EntradaItensRequisicao e;
      e.CodCot = cod;
      for (int c = 0; c < d->sgQua->columnCount(); ++c)
        e.Colunas.append({CelulaRequisicao(d->sgQua, 0, c).trimmed().toInt(), ConverterMoeda(CelulaRequisicao(d->sgQua, 2, c))});
      e.Val = ConverterMoeda(d->eVal->text());
      e.DesIte = d->mDesIte->toPlainText();
      InserirItensRequisicao(e);
      if (!e.Falha.isEmpty()) {
        falhou = true;
        FalhaInsercaoRequisicao(e.Falha);
      }
    }
    AbrirItens();
    CalcularTotais();
  }
  delete d.data();
  AbrirItens();
  CalcularTotais();
}

void tcadCot::ExcluirItem() {
  if (!qIte->Active() || qIte->IsEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode Excluir"), QStringLiteral("Não existem itens para serem excluídos"), 1, 1);
    return;
  }
  if (ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Deseja excluir o item selecionado?"), 2, 2) != 1)
    return;
  QString erro;
  if (!ExcluirItemRequisicao(qIte->FieldByName(QStringLiteral("cod"))->AsInteger(), erro)) {
    FalhaInsercaoRequisicao(erro);
    ExibirMensagem(QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"), 1, 1);
  }
  AbrirItens();
  CalcularTotais();
}

// The navigator's delete: the items and the header together.
void tcadCot::ExcluirRequisicaoAtual() {
  const int cod = CodigoAtual();
  if (cod == 0 || p->Editando()) return;
  if (!PermiteExcluir(QStringLiteral("MovReqCom"), true)) return;
  if (ExibirMensagem(QStringLiteral("Excluindo..."), QStringLiteral("Confirma Exclusão?"), 2, 2) != 1) return;
  QString erro;
  if (!ExcluirRequisicao(cod, erro)) {
    FalhaInsercaoRequisicao(erro);
    return;
  }
  p->Refresh();
  MostrarCabecalho();
}

void tcadCot::EnviarEmail(bool porMenu) {
  const int cod = CodigoAtual();
  if (cod == 0) return;
  auto recusar = [&](const QString& texto) {
    if (porMenu) ExibirMensagem(QStringLiteral("Não pode Enviar e mail"), texto, 1, 1);
  };
  if (p->FieldByName(QStringLiteral("EnvReq"))->AsInteger() == 1) {
    recusar(QStringLiteral("Requisição de compra já foi solicitada"));
    return;
  }
  if (InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from itecot where codcot = $1"), {cod}), 0, 0) == 0) {
    recusar(QStringLiteral("Não foi cadastrado os itens a serem cotados"));
    return;
  }
  // Asked before anything is written; no transaction waits on the answer
  // or on the mail server.
  int resposta = 0;
  QString endereco;
  PerguntarValor(QStringLiteral("Informe seu e-mail"), QStringLiteral("e-mail:"), QString(), 0, resposta, endereco);
  endereco = endereco.trimmed();
  if (resposta != mrOk || endereco.isEmpty()) return;
  QString erro;
  QString cabecalho = QStringLiteral("Erro ao Enviar e-Mail");
  const bool enviado = AnunciarRequisicao(cod, endereco, erro, &cabecalho);
  // Announced here or at another workstation meanwhile: the form shows it.
  p->Refresh();
  MostrarCabecalho();
  if (!enviado) {
    ExibirMensagem(cabecalho, erro, 1, 1);
    return;
  }
  ExibirMensagem(QStringLiteral("e-Mail enviado"), QStringLiteral("Requisição de Compra Código: ") + QString::number(cod), 4, 1);
}
