#include "production/orders/composition/relcommer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "business/sql_meu.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "production/orders/composition/composicao.h"
#include "production/orders/composition/ficha_tecnica.h"
#include "production/orders/composition/texto_relatorio.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "ui_relcommer.h"

namespace {
constexpr int Largura = 132, LinhasPagina = 60;  // columns, and the last line before an eject

}  // namespace

TRelComMer::TRelComMer(QWidget* dono) : TForm(dono) {
  Ui::TRelComMer ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eMer = ui.eMer, eCod = ui.eCod, eNiv = ui.eNiv, bPes = ui.bPes;
  MarcarCaixaDeReferencia(eCodMer);
  connect(eCodMer, &QLineEdit::textChanged, this, [this](const QString& referencia) {
    PreencherPorCodigo(QStringLiteral("mercador"), {QStringLiteral("CodBar")}, {eMer, eCod},
                       {QStringLiteral("Mer"), QStringLiteral("Cod")}, {referencia.trimmed()});
  });
  connect(bPes, &QPushButton::clicked, this, [this] { Pesquisar(); });
}

void TRelComMer::Pesquisar() {
  produtos_ = composicao::MestresDeComposicao(eCodMer->text());
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + Name() + QStringLiteral(".ini"),
                         [this] { Imprimir(); });
}

int TRelComMer::Cabecalho() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 111, 126);
  r.ImprimeTexto(1, ++linha, QString(Largura, u'='));
  ++linha;
  const std::pair<int, const char*> titulos[] = {{1, "Codigo"},         {14, "Niv"},          {18, "Componente"},
                                                 {68, "Nome Processo"}, {89, "      Qtde"},  {100, "   VlrUnit"},
                                                 {111, "  VlrTotal"},   {128, "%"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha, QString::fromUtf8(titulo));
  return linha;
}

void TRelComMer::Imprimir() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, Largura, nullptr);
  linha_ = Cabecalho();
  for (const composicao::ProdutoMestre& p : produtos_) ImprimirProduto(p.cod, p.referencia, p.nome);
  r.finalizar(true);
}

void TRelComMer::ImprimirProduto(int cod, const QString& referencia, const QString& nome) {
  tRelSof1& r = *relatorio_;
  r.ImprimeTexto(1, ++linha_, QString(Largura, u'-'));
  linha_ += 2;
  r.ImprimeTexto(1, linha_, QStringLiteral("Mercadoria: ") + referencia + QStringLiteral("  ") + nome);
  ++linha_;
  Decimal soma;
  caminho_ = {cod};
  ImprimirNivel(1, cod, soma);
  linha_ += 2;
  r.ImprimeTexto(1, linha_, QStringLiteral("Soma Custo:"));
  r.ImprimeTexto(111, linha_, composicao::NumeroTexto("%10.4f", soma.ParaDouble()));
  const QStringList obs = composicao::ObservacoesProduto(cod);
  if (!obs.isEmpty()) {
    linha_ += 2;
    r.ImprimeTexto(1, linha_, QStringLiteral("Detalhes"));
    for (const QString& l : obs) r.ImprimeTexto(1, ++linha_, l);
  }
  if (sg) ImprimirCustoVenda();
}

void TRelComMer::ImprimirNivel(int nivel, int mestre, Decimal& soma) {
  const QString limite = eNiv->text().trimmed();
  if (!limite.isEmpty() && ConverterInteiro(limite) < nivel) return;
  tRelSof1& r = *relatorio_;
  const ResultadoPg q = ExecutarMeu(
      QStringLiteral("select m.codbar, m.mer, m.cod, m.valcus, m.valcuscal, o.opepro, c.qua,"
                     " case when exists (select 1 from commer x where x.codmermas = m.cod) then 1 else 0 end"
                     " from commer c"
                     " left join mercador m on m.cod = c.codmersla left join opepro o on o.cod = c.codopepromer"
                     " where c.codmermas = $1 order by m.codbar, c.cod"),
      {mestre});
  // The shares' base uses the plain costs even where a line is valued at
  // its calculated cost.
  Decimal base;
  for (int i = 0; i < q.Linhas(); ++i) base += composicao::CustoLinha(TextoEm(q, i, 6).toDouble(), DecimalEm(q, i, 3));
  for (int i = 0; i < q.Linhas(); ++i) {
    const double qua = TextoEm(q, i, 6).toDouble();
    const Decimal unitario =
        composicao::CustoUnitarioInsumo(InteiroEm(q, i, 7) == 1, DecimalEm(q, i, 3), DecimalEm(q, i, 4));
    const Decimal valor = composicao::CustoLinha(qua, unitario);
    ++linha_;
    r.ImprimeTexto(1, linha_, TextoEm(q, i, 0));
    r.ImprimeTexto(15, linha_, QString::number(nivel));
    r.ImprimeTexto(18 + 2 * nivel, linha_, TextoEm(q, i, 1));
    r.ImprimeTexto(68, linha_, TextoEm(q, i, 5));
    r.ImprimeTexto(89, linha_, composicao::NumeroTexto("%10.4f", qua));
    r.ImprimeTexto(100, linha_, composicao::NumeroTexto("%10.4f", unitario.ParaDouble()));
    r.ImprimeTexto(111, linha_, composicao::NumeroTexto("%10.4f", valor.ParaDouble()) + (nivel == 1 ? QStringLiteral("+") : QString()));
    if (nivel == 1) soma += valor;
    const double parte = base > Decimal() ? valor.ParaDouble() / base.ParaDouble() * 100 : 0;
    r.ImprimeTexto(124, linha_, composicao::NumeroTexto("%8.4f", parte));
    // An input that is already above on this path would repeat it forever.
    const int insumo = InteiroEm(q, i, 2);
    if (std::find(caminho_.begin(), caminho_.end(), insumo) == caminho_.end()) {
      caminho_.push_back(insumo);
      ImprimirNivel(nivel + 1, insumo, soma);
      caminho_.pop_back();
    }
    if (linha_ > LinhasPagina && i + 1 < q.Linhas()) {
      r.EjectTexto();
      linha_ = Cabecalho();
    }
  }
}

void TRelComMer::ImprimirCustoVenda() {
  tRelSof1& r = *relatorio_;
  linha_ += 2;
  r.ImprimeTexto(1, linha_, QStringLiteral("Custo de Venda"));
  ++linha_;
  const std::pair<int, const char*> titulos[] = {
      {1, "Despesa"}, {25, "  %Padrão"}, {35, "     Valor"}, {50, "%Definida"}, {60, "     Valor"}};
  for (const auto& [coluna, titulo] : titulos) r.ImprimeTexto(coluna, linha_, QString::fromUtf8(titulo));
  const int colunas[] = {1, 28, 35, 53, 60};
  for (int l = 0; l < sg->rowCount(); ++l) {
    ++linha_;
    for (int c = 0; c < 5 && c < sg->columnCount(); ++c)
      if (const QTableWidgetItem* i = sg->item(l, c)) r.ImprimeTexto(colunas[c], linha_, i->text());
  }
}
