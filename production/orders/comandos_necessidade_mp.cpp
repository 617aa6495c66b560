// "Estoque MP", "Imprimir > Necessidade de MP" and "Gerar Req.Compra" of the
// production order form: the materials grid filled and read back, the
// questions asked before any write, the requisition opened once written.
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "business/grade_celulas.h"
#include "business/sql_meu.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/form.h"
#include "foundation/ui/novolabe.h"
#include "foundation/ui/paineis.h"
#include "production/orders/comandos_producao.h"
#include "production/orders/demand/comandos_geracao.h"
#include "production/orders/necessidade_mp.h"
#include "reports/engine/rsof1.h"
#include "sales/order/itementry/formato_item.h"

namespace {

struct ColunaMaterialMP {
  const char* campo;
  const char* titulo;   // empty: hidden
  bool editavel;
};

const ColunaMaterialMP kColunasMaterialMP[] = {
    {"CodMer", "", true},         {"CodBar", "Referência", false}, {"Mer", "Matéria-Prima", false},
    {"CodPad", "", false},        {"Pad", "Cor", false},           {"CodTam", "Tam", false},
    {"Uni", "Uni", false},        {"Qua", "Quant.", false},        {"EstEst", "Estoque", false},
    {"QuaOrdCom", "Ordem Compra", false}, {"EstSal", "Saldo", false}, {"EstNov", "Novas", true},
    {"EstMin", "Est. Mínimo", false}, {"IndKan", "Kanban", false}, {"ObsIns", "Observação", true},
};
constexpr int kQuantasColunasMP = int(std::size(kColunasMaterialMP));

int ColunaMP(const QTableWidget* g, const char* campo) {
  for (int c = 0; c < g->columnCount(); ++c)
    if (const QTableWidgetItem* t = g->horizontalHeaderItem(c))
      if (t->data(Qt::UserRole).toString() == QLatin1String(campo)) return c;
  return -1;
}

const QString kTituloReqCompraMP = QStringLiteral("Erro ao gerar Requisição de Compra.");

void EstoqueMP(ContextoGeracao& c) {
  if (!c.Produtos || c.Produtos->empty()) {
    ExibirMensagem(QStringLiteral("Não pode exibir estoque de MP."),
                   QStringLiteral("Não há nenhum produto a ser produzido. Primeiro, é necessário clicar na opção Estoque."),
                   1, 1);
    return;
  }
  const NecessidadeMP n = CalcularNecessidadeMP(*c.Produtos, c.ExibirNecessidade);
  PreencherGradeMateriaisMP(c.Materiais, n.Linhas);
  if (!n.Erro.isEmpty()) ExibirMensagem(QStringLiteral("Erro ao preencher MPs dos produtos"), n.Erro, 1, 1);
  if (c.ExibirNecessidade && n.EstoqueNegativo)
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Você marcou a opção para exibir necessidade. Porém, existe uma ou mais Matérias-Primas "
                                  "com estoque negativo. Dessa forma, a análise da necessidade de compra não ficará "
                                  "correta, pois o estoque negativo afetará o saldo disponível.  Favor providenciar a "
                                  "correção do estoque."),
                   4, 1);
  if (c.MostrarMateriais) c.MostrarMateriais();
}

QString NomeReferenciaMP(const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(mer, '') from mercador where codbar = $1 order by cod limit 1"), {referencia});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

void ImprimirNecessidadeMPComando(ContextoGeracao& c) {
  const std::vector<LinhaNecessidadeMP> linhas = LerGradeMateriaisMP(c.Materiais);
  if (TotalNovasMP(linhas) == Decimal()) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Não há dados de necessidade de MP. Verifique se você clicou em Estoque MP, se existem "
                                  "MPs relacionadas e se existe alguma MP que tenha necessidade de compra."),
                   3, 1);
    return;
  }
  CabecalhoNecessidadeMP cab;
  cab.Titulo = c.Formulario ? c.Formulario->windowTitle() : QString();
  cab.Origem = c.Origem;
  cab.Referencia = c.Referencia.trimmed();
  if (!cab.Referencia.isEmpty()) cab.NomeReferencia = NomeReferenciaMP(cab.Referencia);
  if (c.CodVen) cab.CodVen = QString::number(*c.CodVen), cab.Ven = c.Ven;
  cab.PedidosEmAberto = c.PedidosEmAberto;
  cab.ExibirNecessidade = c.ExibirNecessidade;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* m = motor.get();
  m->Arquivo = PastaSistema + QStringLiteral("\\ini\\movGerPro.ini");
  m->vTipFor = true;
  m->Proc = [m, cab, linhas] { ImprimirNecessidadeMP(*m, cab, linhas); };
  m->Carregar();
  m->Proc();
  m->ShowModal();
}

// The cost centre typed, or nullopt when the dialog was cancelled.
// The cost centre of the requisition: a look-up on the cost centres (F3
// opens it with its register buttons), the name shown beside the code.
std::optional<int> PedirCentroCustoMP(ContextoGeracao& c) {
  auto painel = std::make_unique<QFrame>();
  painel->setObjectName(QStringLiteral("pCenCusReqCom"));
  auto* coluna = new QVBoxLayout(painel.get());
  auto* linha = new QHBoxLayout;
  auto* rotulo = new tNovoLabel(painel.get());
  rotulo->setObjectName(QStringLiteral("lCodCenCus"));
  rotulo->SetCaption(QStringLiteral("Centro Custo:"));
  auto* codigo = new QLineEdit(painel.get());
  codigo->setObjectName(QStringLiteral("eCodCenCus"));
  codigo->setToolTip(QStringLiteral("@CenCus.cod;"));
  codigo->setFixedWidth(80);
  rotulo->SetFocusControl(codigo);
  auto* nome = new QLabel(painel.get());
  nome->setObjectName(QStringLiteral("lCenCus"));
  nome->setMinimumWidth(240);
  linha->addWidget(rotulo);
  linha->addWidget(codigo);
  linha->addWidget(nome, 1);
  coluna->addLayout(linha);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), painel.get());
  ok->setObjectName(QStringLiteral("bOK"));
  ok->setAutoDefault(false);
  auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), painel.get());
  cancelar->setObjectName(QStringLiteral("bCancelar"));
  cancelar->setAutoDefault(false);
  botoes->addWidget(ok);
  botoes->addWidget(cancelar);
  coluna->addLayout(botoes);
  LigarBotoesPainel(ok, cancelar);
  QObject::connect(codigo, &QLineEdit::textChanged, nome, [nome](const QString& texto) {
    bool numero = false;
    const int cod = texto.trimmed().toInt(&numero);
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cencus from cencus where cod = $1"), {numero ? cod : -1});
    nome->setText(r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString());
  });
  codigo->setText(c.CentroCusto ? *c.CentroCusto : QString());
  painel->resize(painel->sizeHint().expandedTo(QSize(400, 0)));
  if (ExibirPainelModal(painel.get(), QStringLiteral("Gerar Requisição de Compra"), QStringLiteral("fCenCusReqCom")) != mrOk)
    return std::nullopt;
  const QString resposta = codigo->text().trimmed();
  if (c.CentroCusto) *c.CentroCusto = resposta;
  bool numero = false;
  const int cod = resposta.toInt(&numero);
  if (!numero || ExecutarMeu(QStringLiteral("select 1 from cencus where cod = $1"), {cod}).Linhas() == 0) return 0;
  return cod;
}

void AbrirRequisicaoCompraMP(int codCot) {
  std::unique_ptr<TForm> f(CriarFormulario(QStringLiteral("tcadCot")));
  if (!f) return;
  f->setProperty("AbrirNoCodigo", QString::number(codCot));
  f->ShowModal();
}

void GerarReqCompraMP(ContextoGeracao& c) {
  if (!VerificarPermissao(QStringLiteral("MovReqCom"))) {
    ExibirMensagem(kTituloReqCompraMP, QStringLiteral("Você não tem permissão para gerar Requisição de Compra."), 1, 1);
    return;
  }
  const std::vector<LinhaNecessidadeMP> linhas = LerGradeMateriaisMP(c.Materiais);
  if (!c.Materiais || ColunaMP(c.Materiais, "EstNov") < 0) {
    ExibirMensagem(kTituloReqCompraMP,
                   QStringLiteral("Você deve clicar em Estoque MP para definir o que deve ser comprado."), 1, 1);
    return;
  }
  for (;;) {
    const std::optional<int> centro = PedirCentroCustoMP(c);
    if (!centro) return;
    if (*centro == 0) {
      ExibirMensagem(kTituloReqCompraMP, QStringLiteral("Não foi informado o Centro de Custo."), 1, 1);
      continue;
    }
    if (TotalNovasMP(linhas) < Decimal::DeDouble(0.01)) {
      ExibirMensagem(kTituloReqCompraMP, QStringLiteral("Não existem novas quantidades a serem compradads."), 1, 1);
      continue;
    }
    QString erro;
    const int codCot = GerarRequisicaoCompraMP(*centro, linhas, erro);
    if (codCot == 0) {
      ExibirMensagem(QStringLiteral("Não pode gerar Requisição de Compra!"), erro, 1, 1);
      return;
    }
    ExibirMensagem(QStringLiteral("Concluído!"), QStringLiteral("A Requisição de Compra foi gerada com sucesso."), 4, 1);
    AbrirRequisicaoCompraMP(codCot);
    return;
  }
}

}  // namespace

void PreencherGradeMateriaisMP(QTableWidget* g, const std::vector<LinhaNecessidadeMP>& linhas) {
  if (!g) return;
  g->setColumnCount(kQuantasColunasMP);
  for (int c = 0; c < kQuantasColunasMP; ++c) {
    auto* t = new QTableWidgetItem(QString::fromUtf8(kColunasMaterialMP[c].titulo));
    t->setData(Qt::UserRole, QString::fromLatin1(kColunasMaterialMP[c].campo));
    g->setHorizontalHeaderItem(c, t);
    g->setColumnHidden(c, !*kColunasMaterialMP[c].titulo);
  }
  g->setRowCount(int(linhas.size()));
  const auto n = [](const Decimal& v) { return FormatarValorItem(QStringLiteral("%n"), v); };
  for (int l = 0; l < int(linhas.size()); ++l) {
    const LinhaNecessidadeMP& m = linhas[size_t(l)];
    const QStringList v = {QString::number(m.CodMer), m.CodBar, m.Mer, m.CodPad, m.Pad, m.CodTam, m.Uni, n(m.Qua),
                           n(m.EstEst), n(m.QuaOrdCom), n(m.EstSal), n(m.EstNov), n(m.EstMin), QString(), m.ObsIns};
    const Decimal exatos[] = {m.Qua, m.EstEst, m.QuaOrdCom, m.EstSal, m.EstNov, m.EstMin};
    for (int c = 0; c < kQuantasColunasMP; ++c) {
      auto* i = new QTableWidgetItem(v[c]);
      if (c >= 7 && c <= 12) i->setData(Qt::UserRole, exatos[c - 7].TextoSimples());
      if (!kColunasMaterialMP[c].editavel) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
      if (c >= 7 && c <= 12) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      g->setItem(l, c, i);
    }
  }
}

std::vector<LinhaNecessidadeMP> LerGradeMateriaisMP(const QTableWidget* g) {
  std::vector<LinhaNecessidadeMP> linhas;
  if (!g || ColunaMP(g, "EstNov") < 0) return linhas;
  const auto texto = [g](int l, const char* campo) { return Celula(g, l, ColunaMP(g, campo)).trimmed(); };
  // A figure the user did not change keeps its four decimals.
  const auto valor = [g](int l, const char* campo) {
    const QTableWidgetItem* i = g->item(l, ColunaMP(g, campo));
    if (!i) return Decimal();
    const QString exato = i->data(Qt::UserRole).toString();
    if (!exato.isEmpty()) {
      const Decimal v = Decimal::LerSimples(exato).value_or(Decimal());
      if (FormatarValorItem(QStringLiteral("%n"), v) == i->text()) return v;
    }
    return ConverterMoeda(i->text());
  };
  for (int l = 0; l < g->rowCount(); ++l) {
    LinhaNecessidadeMP m;
    m.CodMer = texto(l, "CodMer").toInt();
    m.CodBar = texto(l, "CodBar"), m.Mer = texto(l, "Mer"), m.CodPad = texto(l, "CodPad"), m.Pad = texto(l, "Pad");
    m.CodTam = texto(l, "CodTam"), m.Uni = texto(l, "Uni"), m.ObsIns = texto(l, "ObsIns");
    m.Qua = valor(l, "Qua"), m.EstEst = valor(l, "EstEst"), m.QuaOrdCom = valor(l, "QuaOrdCom");
    m.EstSal = valor(l, "EstSal"), m.EstNov = valor(l, "EstNov"), m.EstMin = valor(l, "EstMin");
    linhas.push_back(m);
  }
  return linhas;
}

void RegistrarComandosNecessidadePlano() {
  RegistrarComandoGeracao(ComandoGeracao::EstoqueMP, &EstoqueMP);
  RegistrarComandoGeracao(ComandoGeracao::ImprimirNecessidadeMP, &ImprimirNecessidadeMPComando);
  RegistrarComandoGeracao(ComandoGeracao::GerarReqCompra, &GerarReqCompraMP);
  RegistrarComandosPlanoProducao();
}
