// The bulk price commands of "&Movimento": every item's unit value from a
// price table, from the last purchase or discounted; the items moved to
// another section; the half-cent correction.  Each runs in one
// transaction: the items, their tax rows (a failing item undoes the whole
// command), the note's totals and, when values change, its instalments.
#include <QAction>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>

#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/menu.h"
#include "foundation/ui/paineis.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/custo_fiscal.h"
#include "invoicing/form/itens_tributados_nota.h"
#include "invoicing/form/paineis_nota.h"
#include "invoicing/form/plano_nota.h"
#include "invoicing/form/precos_itens_nota.h"
#include "invoicing/form/produtos_itens_nota.h"
#include "invoicing/form/suspensao_cabecalho.h"

namespace {
void MostrarLinhaPreco(QWidget* painel, const char* nome, bool mostrar) {
  auto* e = painel->findChild<QLineEdit*>(QLatin1String(nome));
  e->setVisible(mostrar);
  if (auto* linhas = painel->findChild<QFormLayout*>())
    if (QWidget* rotulo = linhas->labelForField(e)) rotulo->setVisible(mostrar);
}

QLabel* RotuloPreco(QWidget* painel, const char* nome) {
  auto* linhas = painel->findChild<QFormLayout*>();
  return qobject_cast<QLabel*>(linhas->labelForField(painel->findChild<QLineEdit*>(QLatin1String(nome))));
}

QAction* ComandoPreco(QMenu* menu, const char* nome, const char* texto, int tag = 0) {
  QAction* a = menu->addAction(QString::fromUtf8(texto));
  a->setObjectName(QLatin1String(nome));
  a->setProperty("Tag", tag);
  return a;
}

// The items' new unit values, written in one statement.
class PrecosNovosItens {
public:
  void Acrescentar(int item, const Decimal& preco) {
    itens_ << QString::number(item);
    precos_ << preco.TextoSimples();
  }
  void Gravar() const {
    if (itens_.isEmpty()) return;
    ExecutarMeu(QStringLiteral("update itenotfi i set valven = n.valven from unnest($1::integer[], $2::numeric[]) "
                               "as n(cod, valven) where i.cod = n.cod"),
                {VetorPg(itens_), VetorPg(precos_)});
  }

private:
  QStringList itens_, precos_;
};

std::vector<ItemPrecoLido> LerItensPreco(int c) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codmer, 0), coalesce(qua, 0), coalesce(valven, 0), coalesce(mer, ''), "
                     "trim(coalesce(codbar, '')) from itenotfi where cnotfis = $1 order by cod"),
      {c});
  std::vector<ItemPrecoLido> itens;
  for (int i = 0; i < r.Linhas(); ++i)
    itens.push_back({InteiroEm(r, i, 0), InteiroEm(r, i, 1), DecimalEm(r, i, 2), DecimalEm(r, i, 3),
                     TextoEm(r, i, 4).trimmed(), TextoEm(r, i, 5)});
  return itens;
}
}  // namespace

void FormNotaFiscal::CriarComandosPrecos() {
  auto* movimento = findChild<QMenu*>(QStringLiteral("Movimento1"));
  AplicarReajustenosItens1 = ComandoPreco(movimento, "AplicarReajustenosItens1", "Aplicar Tabela de Preço");
  AplicarPreoUltimaCompra1 = ComandoPreco(movimento, "AplicarPreoUltimaCompra1", "Aplicar Preço Ultima Compra");
  AplicarDescontoPorcentagem1 =
      ComandoPreco(movimento, "AplicarDescontoPorcentagem1", "Aplicar Desconto em Porcentagem", 1);
  AplicarDescontoValor1 = ComandoPreco(movimento, "AplicarDescontoValor1", "Aplicar Desconto em Valor", 2);
  AplicarSeo1 = ComandoPreco(movimento, "AplicarSeo1", "Aplicar Seção");
  AplicarCustoaosProdutos1 = ComandoPreco(movimento, "AplicarCustoaosProdutos1", "Aplicar Custo aos Produtos");
  CorrigirArredondamento1 = ComandoPreco(movimento, "CorrigirArredondamento1", "Corrigir projeto difere do Calculado");
  AoClicar(AplicarReajustenosItens1, [this] { AplicarReajustenosItens1Click(); });
  AoClicar(AplicarPreoUltimaCompra1, [this] { AplicarPreoUltimaCompra1Click(); });
  AoClicar(AplicarDescontoPorcentagem1, [this] { AplicarDesconto1Click(AplicarDescontoPorcentagem1); });
  AoClicar(AplicarDescontoValor1, [this] { AplicarDesconto1Click(AplicarDescontoValor1); });
  AoClicar(AplicarSeo1, [this] { AplicarSeo1Click(); });
  AoClicar(AplicarCustoaosProdutos1, [this] { AplicarCustoaosProdutos1Click(); });
  AoClicar(CorrigirArredondamento1, [this] { CorrigirArredondamento1Click(); });
  pSolTab = PainelNota(this, "pSolTab",
                       {{"eTab", "Tabela:", 0},
                        {"ePorRea", "Porcentagem:", 0},
                        {"eValFinNotFisDes", "Vlr Final:", 0},
                        {"eValAtuNotFisDes", "Vlr Atual:", 0}});
  for (const char* nome : {"eValFinNotFisDes", "eValAtuNotFisDes"}) {
    auto* e = pSolTab->findChild<QLineEdit*>(QLatin1String(nome));
    e->setReadOnly(true);
    e->setToolTip(QStringLiteral("Valor liquido final da Nota Fiscal após aplicar o desconto"));
  }
  connect(pSolTab->findChild<QLineEdit*>(QStringLiteral("ePorRea")), &QLineEdit::textChanged, this,
          [this] { ePorReaChange(); });
  pSolSecMer = PainelNota(this, "pSolSecMer", {{"eCodSecMer", "Seção Mercadoria:", 0}});
}

// Printed, cancelled or denied notes keep their prices, and so does a
// document that may no longer change.
void FormNotaFiscal::ConferirPrecosPodemMudar() {
  if (auto r = RecusaPrecosNota(Estado())) {
    MostrarRecusa(*r);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
}

void FormNotaFiscal::AplicarReajustenosItens1Click() {
  ConferirPrecosPodemMudar();
  MostrarLinhaPreco(pSolTab, "eTab", true);
  MostrarLinhaPreco(pSolTab, "eValFinNotFisDes", false);
  MostrarLinhaPreco(pSolTab, "eValAtuNotFisDes", false);
  RotuloPreco(pSolTab, "ePorRea")->setText(QStringLiteral("Porcentagem:"));
  pSolTab->findChild<QLineEdit*>(QStringLiteral("ePorRea"))->setProperty("Tag", 0);
  if (ExibirPainelModal(pSolTab, QStringLiteral("Tabela de Preço"), QStringLiteral("fCliFor")) != 1) return;
  const Decimal p = ConverterMoeda(TextoPainelNota(pSolTab, "ePorRea"));
  const QString tabela = TextoPainelNota(pSolTab, "eTab");
  MostrarNoPainelNota(pSolTab, "ePorRea", QStringLiteral("0"));
  AplicarPrecosItens(
      [&](const ItemPrecoLido& i) -> std::optional<Decimal> {
        const ResultadoPg r =
            tabela.isEmpty()
                ? ExecutarMeu(QStringLiteral("select coalesce(valven, 0) from mercador where cod = $1"), {i.codMer})
                : ExecutarMeu(QStringLiteral("select coalesce(valven, 0) from itetabpr where codtabpre = $1 and "
                                             "codmer = $2"),
                              {ConverterInteiro(tabela), i.codMer});
        if (r.Linhas() == 0) return std::nullopt;
        return ArredondarValor(DecimalEm(r, 0, 0) * p / Decimal(100));
      },
      false);
}

void FormNotaFiscal::AplicarPreoUltimaCompra1Click() {
  ConferirPrecosPodemMudar();
  int resposta = 0;
  QString texto;
  PerguntarValor(QStringLiteral("Porcentual"), QStringLiteral("Porcentual"), QStringLiteral("0"), 0, resposta, texto);
  if (resposta != 1) return;
  const Decimal p = ConverterMoeda(texto);
  AplicarPrecosItens(
      [&](const ItemPrecoLido& i) -> std::optional<Decimal> {
        const ResultadoPg r =
            ExecutarMeu(QStringLiteral("select coalesce(valultcomfis, 0) from mercador where cod = $1"), {i.codMer});
        if (r.Linhas() == 0) return std::nullopt;
        return ArredondarValor(DecimalEm(r, 0, 0) * (p / Decimal(100) + Decimal(1)));
      },
      false);
}

// The note's value after the discount as it is typed.
void FormNotaFiscal::ePorReaChange() {
  auto* e = pSolTab->findChild<QLineEdit*>(QStringLiteral("ePorRea"));
  const Decimal bruto = p->FieldByName(QStringLiteral("ValBru"))->AsCurrency();
  const Decimal digitado = ConverterMoeda(e->text());
  const int modo = e->property("Tag").toInt();
  const Decimal valorFinal = modo == 1 ? bruto - bruto * digitado / Decimal(100) : modo == 2 ? bruto - digitado : bruto;
  MostrarNoPainelNota(pSolTab, "eValFinNotFisDes", QStringLiteral("%1").arg(valorFinal.Formatar(2), 10));
}

void FormNotaFiscal::AplicarDesconto1Click(QAction* comando) {
  ConferirPrecosPodemMudar();
  if (variante_.PostaAntesDoDesconto && p->Active() && !p->IsEmpty()) {
    p->Edit();
    p->Post();
  }
  const int modo = comando->property("Tag").toInt();
  MostrarLinhaPreco(pSolTab, "eTab", false);
  for (const char* nome : {"eValFinNotFisDes", "eValAtuNotFisDes"}) MostrarLinhaPreco(pSolTab, nome, modo == 2);
  const Decimal bruto = p->FieldByName(QStringLiteral("ValBru"))->AsCurrency();
  MostrarNoPainelNota(pSolTab, "eValAtuNotFisDes", QStringLiteral("%1").arg(bruto.Formatar(2), 10));
  pSolTab->findChild<QLineEdit*>(QStringLiteral("ePorRea"))->setProperty("Tag", modo);
  RotuloPreco(pSolTab, "ePorRea")->setText(modo == 1 ? QStringLiteral("% Desconto:") : QStringLiteral("Vlr Desconto:"));
  if (ExibirPainelModal(pSolTab, comando->text(), QStringLiteral("fCliFor")) != 1) return;
  const Decimal digitado = ConverterMoeda(TextoPainelNota(pSolTab, "ePorRea"));
  Decimal percentual = digitado;
  if (modo == 2) {
    std::vector<ItemPrecoNota> itens;
    for (const ItemPrecoLido& i : LerItensPreco(CodigoNota())) itens.push_back({i.qua, i.valVen});
    const std::optional<Decimal> achado = PercentualDescontoValor(itens, bruto, digitado);
    if (!achado) {
      ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("Não foi possível aplicar o desconto informado."), 1, 1);
      return;
    }
    percentual = *achado;
  }
  const std::optional<Decimal> restante = modo == 2 ? std::optional<Decimal>(bruto - digitado) : std::nullopt;
  AplicarPrecosItens([&](const ItemPrecoLido& i) -> std::optional<Decimal> {
    return ValorComDesconto(i.valVen, percentual);
  },
                     true, restante);
}

// The frame of the price commands.  novoPreco: the item's new unit value,
// or nothing when its price source is missing; arredondar: the amounts are
// taken at cents; restante: the note's value the discount by value aims
// at.  The net value follows the note's rule once the taxes are new.
void FormNotaFiscal::AplicarPrecosItens(const std::function<std::optional<Decimal>(const ItemPrecoLido&)>& novoPreco,
                                        bool arredondar, std::optional<Decimal> restante) {
  const NotaDoItem nota = NotaAtualDoItem();
  const int atual = qIte->Active() ? qIte->RecNo() : 0;
  SuspensaoCabecalho suspensao(*this);
  // Each item without a price is told once the transaction has closed.
  QStringList semPreco;
  QString falha;
  std::optional<RecusaNaTransacao> recusa;
  try {
    TransacaoGuarda t;
    BloquearNotaDoComando(RecusaPrecosNota);
    ExecutarMeu(QStringLiteral("update notfis set valdes = 0 where c = $1"), {nota.c});
    Decimal antes, depois;
    PrecosNovosItens novos;
    for (const ItemPrecoLido& i : LerItensPreco(nota.c)) {
      const std::optional<Decimal> preco = novoPreco(i);
      if (!preco) {
        semPreco << i.mer;
        continue;
      }
      antes += arredondar ? ArredondarValor(i.qua * i.valVen) : i.qua * i.valVen;
      depois += arredondar ? ArredondarValor(i.qua * *preco) : i.qua * *preco;
      novos.Acrescentar(i.cod, *preco);
    }
    novos.Gravar();
    ExecutarMeu(QStringLiteral("update notfis set valbru = coalesce(valbru, 0) + $2::numeric, "
                               "valliq = coalesce(valliq, 0) + $2::numeric where c = $1"),
                {nota.c, (depois - antes).TextoSimples()});
    ImpostosDosPrecos(nota);
    GravarLiquidoDosPrecos(restante);
    ConcluirMudancaItens(nota.c, Decimal(), t);
  } catch (const RecusaNaTransacao& r) {
    recusa = r;
  } catch (const std::exception& e) {
    falha = TextoDaFalha(e);
  }
  // Told once the transaction is rolled back.
  if (recusa || !falha.isEmpty()) p->Refresh();
  if (recusa) recusa->Mostrar();
  for (const QString& mer : semPreco)
    ExibirMensagem(QStringLiteral("Preço não encontrado"), QStringLiteral("Mercadoria: |") + mer, 1, 1);
  if (!falha.isEmpty() && falha != QLatin1String("SemMensagem"))
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível Alterar||Mensagem:|") + falha, 1,
                   1);
  if (atual > 0 && qIte->RecordCount() > 0) qIte->SetRecNo(std::min(atual, qIte->RecordCount()));
}

// Every item's tax rows again from the rules; a failing item undoes the
// command.  The old rows go in one statement, the products and the rules
// are read once, and the CFOP each item takes is written once at the end.
void FormNotaFiscal::ImpostosDosPrecos(const NotaDoItem& nota) {
  ExecutarMeu(QStringLiteral("delete from impnf where coditenotfis in (select cod from itenotfi where cnotfis = $1)"),
              {nota.c});
  const std::map<int, ProdutoItemNota> produtos = ProdutosDosItensNota(nota.c);
  const LeiturasImpostosPtr leituras = NovasLeiturasImpostos();
  ItensTributadosNota tributados(nota.c);
  TabelaMemoria& itens = tributados.Itens();
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const int item = itens.FieldByName(QStringLiteral("cod"))->AsInteger();
    const auto produto = produtos.find(item);
    if (produto == produtos.end()) continue;
    ItemImposto it;
    it.Cfop = nota.cfop;
    it.Uf = nota.uf;
    it.ClaFis = produto->second.claFis;
    it.TipCliFat = nota.codTipCliFat;
    it.CodIte = QString::number(item);
    it.Quantidade = itens.FieldByName(QStringLiteral("Qua"))->AsCurrency();
    it.ValorUnitario = itens.FieldByName(QStringLiteral("ValVen"))->AsCurrency();
    it.DescontoUnitario = itens.FieldByName(QStringLiteral("ValDes"))->AsCurrency();
    it.AliquotaIpi = produto->second.aliquotaIpi;
    it.Tipo = QStringLiteral("NOTFIS");
    it.Itens = &itens;
    it.ItemNovo = true;
    Decimal valor;
    if (!GerarImpostosItem(it, valor, leituras.get()))
      throw RecusaNaTransacao(QStringLiteral("Erro ao Aplicar tabela de preço"),
                              QStringLiteral("Mensagem:|") + UltimaMensagemErro);
  }
  tributados.Gravar();
}

// The net value by the note's one rule once the items are taxed again;
// for the discount by value, the cents the items' percentage leaves go into
// the note's discount first.
void FormNotaFiscal::GravarLiquidoDosPrecos(const std::optional<Decimal>& restante) {
  p->Refresh();
  AbrirResumoImpostos(true);
  p->Edit();
  const Decimal bruto = p->FieldByName(QStringLiteral("ValBru"))->AsCurrency();
  if (restante && *restante < bruto) p->FieldByName(QStringLiteral("ValDes"))->SetAsCurrency(bruto - *restante);
  pValFreValidate();
  p->Post();
}

void FormNotaFiscal::AplicarSeo1Click() {
  ConferirPrecosPodemMudar();
  if (ExibirPainelModal(pSolSecMer, QStringLiteral("Seção de Mercadoria"), QStringLiteral("fCliFor")) != 1) return;
  const QString secao = TextoPainelNota(pSolSecMer, "eCodSecMer");
  const int c = CodigoNota();
  const int atual = qIte->Active() ? qIte->RecNo() : 0;
  // Each product missing from the section is told once the transaction has closed.
  QStringList ausentes;
  QString falha;
  std::optional<RecusaNaTransacao> recusa;
  try {
    TransacaoGuarda t;
    BloquearNotaDoComando(RecusaPrecosNota);
    ExecutarMeu(QStringLiteral("update notfis set valdes = 0 where c = $1"), {c});
    for (const ItemPrecoLido& i : LerItensPreco(c)) {
      ResultadoPg r = ExecutarMeu(QStringLiteral("select cod, codbar, mer from mercador where trim(codbar) = $1"),
                                  {i.codBar + u'-' + secao});
      if (r.Linhas() == 0)
        r = ExecutarMeu(QStringLiteral("select cod, codbar, mer from mercador where trim(codbar) = $1"), {i.codBar + secao});
      if (r.Linhas() == 0) {
        ausentes << i.codBar;
        continue;
      }
      ExecutarMeu(QStringLiteral("update itenotfi set codmer = $2, codbar = $3, mer = left($4, 53) where cod = $1"),
                  {i.cod, InteiroEm(r, 0, 0), TextoEm(r, 0, 1).trimmed(), TextoEm(r, 0, 2).trimmed()});
    }
    t.Confirmar();
  } catch (const RecusaNaTransacao& r) {
    recusa = r;
  } catch (const std::exception& e) {
    falha = TextoDaFalha(e);
  }
  if (recusa) recusa->Mostrar();
  for (const QString& codBar : ausentes)
    ExibirMensagem(QStringLiteral("Produto não encontrado na seção"),
                   QStringLiteral("Não foi encontrado um produto na seção ") + secao +
                       QStringLiteral(" correspondente ao produto ") + codBar + QStringLiteral("."),
                   4, 1);
  if (!falha.isEmpty())
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível Alterar||Mensagem:|") + falha, 1,
                   1);
  p->Refresh();
  qIte->Close();
  qIte->Open();
  if (atual > 0 && qIte->RecordCount() > 0) qIte->SetRecNo(std::min(atual, qIte->RecordCount()));
}

// Amounts that end in half a cent: the unit value lowered by 0.00001, a tax
// value raised by 0.005; then the gross value from the items.
void FormNotaFiscal::CorrigirArredondamento1Click() {
  ConferirDocumentoPodeMudar();
  const int c = CodigoNota();
  SuspensaoCabecalho suspensao(*this);
  std::optional<RecusaNaTransacao> recusa;
  {
    TransacaoGuarda t;
    recusa = RecusaNotaDoComando(RecusaAlteracaoDocumento);
    if (!recusa) CorrigirMeioCentavo(c, t);
  }
  if (recusa) {
    p->Refresh();
    recusa->Mostrar();
  }
}

void FormNotaFiscal::CorrigirMeioCentavo(int c, TransacaoGuarda& t) {
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select cod, coalesce(qua, 0)::float8, coalesce(valven, 0)::float8 from itenotfi where "
                     "cnotfis = $1 order by cod"),
      {c});
  for (int i = 0; i < itens.Linhas(); ++i) {
    const int item = InteiroEm(itens, i, 0);
    if (TerminaEmMeioCentavo(itens.Texto(i, 1).toDouble() * itens.Texto(i, 2).toDouble()))
      ExecutarMeu(QStringLiteral("update itenotfi set valven = valven - 0.00001 where cod = $1"), {item});
    const ResultadoPg impostos =
        ExecutarMeu(QStringLiteral("select cod, coalesce(valimp, 0)::float8 from impnf where coditenotfis = $1"), {item});
    for (int j = 0; j < impostos.Linhas(); ++j)
      if (TerminaEmMeioCentavo(impostos.Texto(j, 1).toDouble()))
        ExecutarMeu(QStringLiteral("update impnf set valimp = valimp + 0.005 where cod = $1"), {InteiroEm(impostos, j, 0)});
  }
  ExecutarMeu(QStringLiteral("update notfis set valbru = (select coalesce(sum(round(qua * valven, 2)), 0) from "
                             "itenotfi where cnotfis = $1) where c = $1"),
              {c});
  p->Refresh();
  qIte->Close();
  qIte->Open();
  t.Confirmar();
}

// The note's purchase prices into the products' fiscal cost, all products
// in one transaction; products without fiscal stock keep their cost and
// are named at the end.
void FormNotaFiscal::AplicarCustoaosProdutos1Click() {
  const Decimal bruto = p->FieldByName(QStringLiteral("ValBru"))->AsCurrency();
  if (bruto == Decimal()) {
    ExibirMensagem(QStringLiteral("Atenção!"), QStringLiteral("A nota fiscal não tem valor de produtos."), 1, 1);
    return;
  }
  QStringList semEstoque;
  {
    TransacaoGuarda t;
    semEstoque = AplicarCustoFiscalNota(CodigoNota(), p->FieldByName(QStringLiteral("DatEmi"))->AsDate(),
                                        p->FieldByName(QStringLiteral("ValLiq"))->AsCurrency(), bruto);
    t.Confirmar();
  }
  if (!semEstoque.isEmpty())
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Custo não atualizado, produto sem estoque fiscal:|") +
                       semEstoque.join(QStringLiteral("|")),
                   4, 1);
}
