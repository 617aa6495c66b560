#include "sales/documents/movvencon.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <memory>

#include "business/tec.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/novo_recurso.h"
#include "foundation/geral/pesquisar_tabela.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/paineis.h"
#include "foundation/ui/registro.h"
#include "business/sql_meu.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/efetivacao_consignado.h"
#include "sales/documents/registro_consignado.h"
#include "sales/documents/impressao_consignado.h"

namespace {

QLineEdit* EditTelaAcerto(QWidget* dono, const char* nome, bool leitura = false) {
  auto* e = new QLineEdit(dono);
  e->setObjectName(QLatin1String(nome));
  e->setReadOnly(leitura);
  return e;
}

QTableWidgetItem* CelulaAcerto(const QString& texto) {
  auto* c = new QTableWidgetItem(texto);
  c->setFlags(c->flags() & ~Qt::ItemIsEditable);
  return c;
}

QString N2Acerto(const Decimal& d) { return FormatoNDecimal(d); }

}  // namespace

tmovVenCon::tmovVenCon(QWidget* dono) : TForm(dono) {
  SetName(QStringLiteral("movVenCon"));
  MontarTela();
  // Only the party's own figures: a company of the session is kept.
  // Decided before the form is shown: isVisible() would still be false.
  const bool verEmpresa = VerificarPermissao(QStringLiteral("VisCat"), QStringLiteral("CadPedSai"));
  for (QWidget* w : std::initializer_list<QWidget*>{lCat, eCodCat, eCat}) w->setVisible(verEmpresa);
  if (CategoriaAtual != 0) eCodCat->setText(QString::number(CategoriaAtual));
  eCodCat->setEnabled(CategoriaAtual == 0);
  eCat->setEnabled(CategoriaAtual == 0);
  OnShow = [this](TForm&) { CriarObjetoCodCliFor(); };
  AvisarNovoRecursoAoAtivar(*this,
                            QStringLiteral("Caso tenha dúvida em algum item basta dar um duplo click sobre ele que o "
                                           "sistema irá mostrar os dias que esse produto entrou e saiu do consignado"),
                            QStringLiteral("HisMovIteCon"));
  OnClose = [this](TForm&, TCloseAction& acao) {
    if (Motor.vAceCon) Motor.Liberar();
    acao = NaoFechar ? TCloseAction::caHide : acao;
  };
  CriarObjetoCodCliFor();
}

tmovVenCon::~tmovVenCon() = default;

void tmovVenCon::MontarTela() {
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QGridLayout;
  lCli = new QLabel(QStringLiteral("Cliente:"), this);
  eCodCli = EditTelaAcerto(this, "eCodCli");
  eCli = EditTelaAcerto(this, "eCli", true);
  lCat = new QLabel(QStringLiteral("Categoria:"), this);
  eCodCat = EditTelaAcerto(this, "eCodCat");
  eCat = EditTelaAcerto(this, "eCat", true);
  eCodVen = EditTelaAcerto(this, "eCodVen");
  eVen = EditTelaAcerto(this, "eVen", true);
  BitBtn1 = new QPushButton(QStringLiteral("Consultar"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  topo->addWidget(lCli, 0, 0);
  topo->addWidget(eCodCli, 0, 1);
  topo->addWidget(eCli, 0, 2);
  topo->addWidget(lCat, 1, 0);
  topo->addWidget(eCodCat, 1, 1);
  topo->addWidget(eCat, 1, 2);
  topo->addWidget(new QLabel(QStringLiteral("Vendedor:"), this), 2, 0);
  topo->addWidget(eCodVen, 2, 1);
  topo->addWidget(eVen, 2, 2);
  topo->addWidget(BitBtn1, 0, 3);
  raiz->addLayout(topo);
  lTitulo = new QLabel(this);
  raiz->addWidget(lTitulo);
  gVenCon = new QTableWidget(0, 5, this);
  gVenCon->setObjectName(QStringLiteral("gVenCon"));
  gVenCon->setHorizontalHeaderLabels({QString(), QStringLiteral("Cód."), QStringLiteral("Data"),
                                      QStringLiteral("Ent/Sai"), QStringLiteral("Valor")});
  raiz->addWidget(gVenCon);
  DBGrid1 = new QTableWidget(0, 8, this);
  DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
  DBGrid1->setToolTip(QStringLiteral("Duplo click para ver a movimentação do item"));
  raiz->addWidget(DBGrid1);
  lAle = new QLabel(this);
  lAle->setObjectName(QStringLiteral("lAle"));
  lAle->hide();
  raiz->addWidget(lAle);
  auto* totais = new QGridLayout;
  const std::pair<const char*, QLineEdit**> campos[] = {
      {"Retirada:", &eQuaRet}, {"Devolvida:", &eQuaDev}, {"Saldo:", &eQuaTot}, {"Efic:          % ", &ePorEfi}};
  const char* nomes[] = {"eQuaRet", "eQuaDev", "eQuaTot", "ePorEfi"};
  QLabel* legendas[4];
  for (int i = 0; i < 4; ++i) {
    *campos[i].second = EditTelaAcerto(this, nomes[i], true);
    legendas[i] = new QLabel(QString::fromUtf8(campos[i].first), this);
    legendas[i]->setBuddy(*campos[i].second);
    totais->addWidget(legendas[i], 0, 2 * i);
    totais->addWidget(*campos[i].second, 0, 2 * i + 1);
  }
  lPorEfi = legendas[3];   // the efficiency's caption, shown and hidden with its box
  pSalVal = new QFrame(this);
  auto* valores = new QGridLayout(pSalVal);
  const std::pair<const char*, QLineEdit**> camposValor[] = {
      {"Retirado:", &eValRet}, {"Devolvido:", &eValDev}, {"Saldo:", &eValTot}, {"", &eValEfi}};
  const char* nomesValor[] = {"eValRet", "eValDev", "eValTot", "eValEfi"};
  for (int i = 0; i < 4; ++i) {
    *camposValor[i].second = EditTelaAcerto(pSalVal, nomesValor[i], true);
    valores->addWidget(new QLabel(QString::fromUtf8(camposValor[i].first), pSalVal), 0, 2 * i);
    valores->addWidget(*camposValor[i].second, 0, 2 * i + 1);
  }
  totais->addWidget(pSalVal, 1, 0, 1, 8);
  lTotRet = new QLabel(this);
  eTotRet = EditTelaAcerto(this, "eTotRet", true);
  eTotRet->setEnabled(false);
  lTotRet->setBuddy(eTotRet);   // read by its caption, whichever the mode
  totais->addWidget(lTotRet, 2, 0);
  totais->addWidget(eTotRet, 2, 1);
  raiz->addLayout(totais);
  auto* botoes = new QHBoxLayout;
  bEfeVen = new QPushButton(this);
  bEfeVen->setObjectName(QStringLiteral("bEfeVen"));
  bImp = new QPushButton(QStringLiteral("&Imprime"), this);
  bImp->setObjectName(QStringLiteral("bImp"));
  bImp->setToolTip(QStringLiteral("Imprime Relatório Selecionado"));
  SpeedButton16 = new QPushButton(QStringLiteral("E-mail"), this);
  SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
  SpeedButton16->setToolTip(QStringLiteral("Envia a Nota Eletrônica por email"));
  botoes->addWidget(bEfeVen);
  botoes->addWidget(bImp);
  botoes->addWidget(SpeedButton16);
  raiz->addLayout(botoes);
  sg1 = new QTableWidget(this);
  sg1->setObjectName(QStringLiteral("sg1"));
  sg1->hide();
  sg2 = new QTableWidget(this);
  sg2->setObjectName(QStringLiteral("sg2"));
  sg2->hide();

  connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });
  connect(bImp, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(SpeedButton16, &QPushButton::clicked, this, [this] { SpeedButton16Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(bEfeVen, &QPushButton::clicked, this, [this] { bEfeVenClick(); });
  connect(eCodCli, &QLineEdit::textChanged, this, [this] { eCodCliChange(); });
  connect(eCodVen, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("vendedor"), {QStringLiteral("cod")}, {eVen}, {QStringLiteral("ven")},
                       {eCodVen->text().trimmed()});
  });
  connect(eCodCat, &QLineEdit::textChanged, this, [this] {
    PreencherPorCodigo(QStringLiteral("categori"), {QStringLiteral("cod")}, {eCat}, {QStringLiteral("cat")},
                       {eCodCat->text().trimmed()});
  });
  connect(gVenCon, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* c) {
    if (!preenchendo_ && c->column() == 0) cVenConAfterPost(c->row(), c->checkState() == Qt::Checked);
  });
}

void tmovVenCon::CriarObjetoCodCliFor() {
  const bool cliente = Motor.VenCon;
  SetCaption(cliente ? QStringLiteral("Movimento Vendas em Consignação")
                     : QStringLiteral("Movimento de Consignação de Fornecedor"));
  lTitulo->setText(cliente ? QStringLiteral("Consultar Vendas em Consignação")
                           : QStringLiteral("Consultar Consignação de Fornecedores"));
  bEfeVen->setText(cliente ? QStringLiteral("Efetivar Venda") : QStringLiteral("Efetivar Compra"));
  lTotRet->setText(cliente ? QStringLiteral("Total a Receber:") : QStringLiteral("Total a Pagar:"));
  lCli->setText(cliente ? QStringLiteral("Cliente:") : QStringLiteral("Fornecedor:"));
  eCodCli->setProperty(PropriedadeTabelaPesquisa, TabelaParteConsignado(cliente));
  pSalVal->setVisible(cliente);
  ePorEfi->setVisible(cliente);
  lPorEfi->setVisible(cliente);
  DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Referência"), QStringLiteral("Mercadoria"), QStringLiteral("Uni"),
                                      cliente ? QStringLiteral("Vendido") : QStringLiteral("Comprado"),
                                      QStringLiteral("Vlr Unit."), QStringLiteral("Tam"), QStringLiteral("Cód.Cor"),
                                      QStringLiteral("Cor")});
}

void tmovVenCon::eCodCliChange() {
  Motor.TrocarParte();
  Motor.eCodCli = eCodCli->text().trimmed();
  PreencherPorCodigo(TabelaParteConsignado(Motor.VenCon), {QStringLiteral("cod")},
                     {eCli}, {QStringLiteral("fan")}, {Motor.eCodCli});
  MostrarAcerto();
}

void tmovVenCon::BitBtn1Click() {
  Motor.eCodCli = eCodCli->text().trimmed();
  Motor.eCodCat = eCodCat->text().trimmed();
  Motor.Consultar();
  eCodVen->setText(Motor.cVenCon.empty() || Motor.cVenCon.front().CodVen == 0
                       ? QString()
                       : QString::number(Motor.cVenCon.front().CodVen));
  MostrarAcerto();
}

void tmovVenCon::cVenConAfterPost(int linha, bool sel) {
  Motor.Marcar(linha, sel);
  MostrarProdutos();
  MostrarTotais();
}

void tmovVenCon::MostrarAcerto() {
  MostrarMovimentos();
  MostrarProdutos();
  MostrarTotais();
}

void tmovVenCon::MostrarMovimentos() {
  preenchendo_ = true;
  gVenCon->setRowCount(static_cast<int>(Motor.cVenCon.size()));
  for (int i = 0; i < gVenCon->rowCount(); ++i) {
    const MovimentoConsignado& m = Motor.cVenCon[static_cast<size_t>(i)];
    auto* marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    marca->setCheckState(m.Sel ? Qt::Checked : Qt::Unchecked);
    gVenCon->setItem(i, 0, marca);
    gVenCon->setItem(i, 1, CelulaAcerto(QString::number(m.cod)));
    gVenCon->setItem(i, 2, CelulaAcerto(m.Dat.toString(QStringLiteral("dd/MM/yyyy"))));
    gVenCon->setItem(i, 3, CelulaAcerto(m.EntSai));
    gVenCon->setItem(i, 4, CelulaAcerto(N2Acerto(m.Val)));
  }
  preenchendo_ = false;
}

void tmovVenCon::MostrarProdutos() {
  DBGrid1->setRowCount(static_cast<int>(Motor.cIteCon.size()));
  for (int i = 0; i < DBGrid1->rowCount(); ++i) {
    const ProdutoConsignado& p = Motor.cIteCon[static_cast<size_t>(i)];
    const QString colunas[] = {p.codbar, p.mer, p.Uni, p.QuaVen().TextoSimples(), N2Acerto(p.valuni),
                               p.codtam, p.codpad, p.pad};
    for (int c = 0; c < 8; ++c) DBGrid1->setItem(i, c, CelulaAcerto(colunas[c]));
  }
}

void tmovVenCon::MostrarTotais() {
  const TotaisConsignado& t = Motor.Totais;
  eQuaRet->setText(t.eQuaRet);
  eQuaDev->setText(t.eQuaDev);
  eQuaTot->setText(t.eQuaTot);
  ePorEfi->setText(t.ePorEfi);
  eValRet->setText(t.eValRet);
  eValDev->setText(t.eValDev);
  eValTot->setText(t.eValTot);
  eValEfi->setText(t.eValEfi);
  eTotRet->setText(t.eTotRet);
  lAle->setText(t.lAle);
  lAle->setVisible(!t.lAle.isEmpty());
}

void tmovVenCon::bEfeVenClick() {
  if (!Motor.Consultado || Motor.cVenCon.empty()) {
    ExibirMensagem(QStringLiteral("Não pode Efetivar Venda"),
                   QStringLiteral("Não existem movimentos para serem efetivados"), 4, 1);
    return;
  }
  if (Motor.VenCon && eCodCli->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Cliente em branco"),
                   QStringLiteral("Não foi informado cliente para efetivar o movimento"), 4, 1);
    return;
  }
  const QString texto = Motor.VenCon ? QStringLiteral("Confirme a quantidade de peças que o cliente vai pagar")
                                     : QStringLiteral("Confirme a quantidade de peças que você vai pagar ao Fornecedor");
  if (ExibirMensagemBotoes(QStringLiteral("Efetivando Consignação"), texto, 2, {1, 2},
                           {QStringLiteral("Sim, ") + eQuaTot->text().trimmed() + QStringLiteral(" peças"),
                            QStringLiteral("Cancelar")}) != 1)
    return;
  if (eCodVen->text().trimmed().isEmpty() &&
      ExibirMensagem(QStringLiteral("Vendedor em branco"),
                     QStringLiteral("Não foi informado vendedor que atendeu o cliente||Continuar?"), 2, 2) != 1)
    return;
  if (ProgramaTECPresente() &&
      !ExecutarComandoTEC(QStringLiteral("AcertoConsignado"),
                          QString::number(Motor.cVenCon.front().cod) + QLatin1Char('\t') + eTotRet->text()))
    return;
  const ResultadoEfetivacao r = EfetivarConsignado(Motor, eCodVen->text().trimmed().toInt());
  if (r.Ok && r.Vendido)
    AbrirDocumento(r.CodDocumento);
  else if (r.Ok)
    ExibirMensagem(QStringLiteral("Movimento concluído"),
                   QStringLiteral("Como todos os itens foram devolvidos, não foi gerado venda"), 4, 1);
  BitBtn1Click();
}

void tmovVenCon::AbrirDocumento(int cod) {
  const QString classe = Motor.VenCon ? QStringLiteral("tcadPedSai") : QStringLiteral("tcadPedEnt");
  if (!FormularioRegistrado(classe)) return;
  std::unique_ptr<TForm> f(CriarFormulario(classe));
  if (!f) return;
  f->setProperty("AbrirNoCodigo", QString::number(cod));
  f->ShowModal();
}

// The engine on the layout with the settlement filled, or null before a
// listing.
std::unique_ptr<tRelSof1> tmovVenCon::RelatorioAcerto(const QString& email) {
  if (!Motor.Consultado) {
    ExibirMensagem(QStringLiteral("Aviso"), QStringLiteral("Favor efetuar uma consulta antes"), 4, 1);
    return nullptr;
  }
  const DadosImpressaoConsignado dados{&Motor, eCli->text(), sg1, sg2, !eCodCat->isHidden()};
  MontarGradesImpressaoConsignado(dados);
  auto relatorio = std::make_unique<tRelSof1>();
  tRelSof1* r = relatorio.get();
  r->vEma = email;
  r->Arquivo = PastaSistema + QStringLiteral("\\ini\\ImpMovVenCon.ini");
  r->Carregar();
  r->Proc = [r, dados] { ImprimirAcertoConsignado(*r, dados, true); };
  r->Proc();
  return relatorio;
}

void tmovVenCon::BitBtn2Click() {
  if (auto r = RelatorioAcerto(QString())) r->ShowModal();
}

void tmovVenCon::SpeedButton16Click() {
  QString email;
  bool ok = false;
  const int parte = eCodCli->text().trimmed().toInt(&ok);
  if (ok) {
    const ResultadoPg e = ExecutarMeu(QStringLiteral("select coalesce(email, '') from %1 where cod = $1")
                                          .arg(TabelaParteConsignado(Motor.VenCon)),
                                      {parte});
    if (e.Linhas()) email = TextoEm(e, 0, 0);
  }
  if (auto r = RelatorioAcerto(email)) r->SpeedButton7Click();
}

void tmovVenCon::DBGrid1DblClick() {
  const int linha = DBGrid1->currentRow();
  if (linha < 0 || linha >= static_cast<int>(Motor.cIteCon.size())) return;
  const ProdutoConsignado& p = Motor.cIteCon[static_cast<size_t>(linha)];
  auto painel = std::make_unique<QFrame>();
  painel->setObjectName(QStringLiteral("pMovIte"));
  auto* layout = new QVBoxLayout(painel.get());
  layout->addWidget(new QLabel(QStringLiteral("Movimentação do Item"), painel.get()));
  auto* grade = new QTableWidget(0, 4, painel.get());
  grade->setObjectName(QStringLiteral("gMovIte"));
  grade->setHorizontalHeaderLabels({QStringLiteral("CodVenCon"), QStringLiteral("EntSai"), QStringLiteral("Dat"),
                                    QStringLiteral("Qtde")});
  for (const DetalheConsignado& d : Motor.cDetIteCon) {
    if (d.CodMer != p.codmer) continue;
    const int l = grade->rowCount();
    grade->insertRow(l);
    const QString colunas[] = {QString::number(d.CodVenCon), d.EntSai, d.Dat.toString(QStringLiteral("dd/MM/yyyy")),
                               d.Qua.Formatar(2, false)};
    for (int c = 0; c < 4; ++c) grade->setItem(l, c, CelulaAcerto(colunas[c]));
  }
  layout->addWidget(grade);
  auto* ok = new QPushButton(QStringLiteral("Ok"), painel.get());
  connect(ok, &QPushButton::clicked, ok, [ok] {
    if (TForm* f = FormularioDe(ok)) f->SetModalResult(mrOk);
  });
  layout->addWidget(ok);
  ExibirPainelModal(painel.get(), p.codbar + QStringLiteral(" - ") + p.codtam + QStringLiteral(" - ") + p.pad,
                    QStringLiteral("pMovIte"));
}
