#include "purchasing/orders/impressao_ordem.h"

#include <QFile>
#include <QHash>
#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/tabela_por_codigo.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"
#include "foundation/texto/separadores.h"
#include "purchasing/orders/itens_ordem.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"
#include "sales/order/itementry/formato_item.h"

namespace {

constexpr int kColSecaoOrdem = 28, kColTamanhosOrdem = 30, kLarguraNotaOrdem = 10000;

QString CampoImpressaoOrdem(const TDataSet* t, const char* nome) {
  const TField* f = t ? t->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsString() : QString();
}

// The five data sets of a run, alive until it ends.
struct ConjuntosOrdem {
  std::unique_ptr<Tabela> fornecedor, cidade, mercador, categoria;
  QList<TDataSet*> lista;
};

std::unique_ptr<Tabela> TabelaInteiraOrdem(const char* nome) {
  auto t = std::make_unique<Tabela>();
  t->SetConnection(Conexao);
  t->SetTableName(QLatin1String(nome));
  t->Open();
  return t;
}

ConjuntosOrdem AbrirConjuntosOrdem(TDataSet* p) {
  ConjuntosOrdem c;
  c.fornecedor = AbrirTabelaPorCodigo(QStringLiteral("forneced"), CampoImpressaoOrdem(p, "CodFor"));
  c.cidade = AbrirTabelaPorCodigo(QStringLiteral("cidade"),
                                  c.fornecedor->IsEmpty() ? QString() : CampoImpressaoOrdem(c.fornecedor.get(), "codcid"));
  c.mercador = TabelaInteiraOrdem("mercador");
  c.categoria = TabelaInteiraOrdem("categori");
  c.lista << p << c.fornecedor.get() << c.cidade.get() << c.mercador.get() << c.categoria.get();
  return c;
}

// "Ven001" = "Pgto à vista", or the instalments; then the days text.
void ParesIniciaisOrdem(const DadosImpressaoOrdem& d, QStringList& nomes, QStringList& valores) {
  const std::vector<ParcelaOrdem> plano = LerParcelasOrdem(CampoImpressaoOrdem(d.cabecalho, "cod").toInt());
  if (plano.empty()) nomes << QStringLiteral("Ven001"), valores << QStringLiteral("Pgto à vista");
  for (int i = 0; i < int(plano.size()); ++i) {
    const QString n = QString::number(i + 1).rightJustified(3, u'0');
    nomes << QStringLiteral("Ven") + n << QStringLiteral("ValPar") + n;
    valores << plano[size_t(i)].Dat.toString(QStringLiteral("dd/MM/yyyy"))
            << FormatarValorItem(QStringLiteral("%13n"), plano[size_t(i)].Val);
  }
  nomes << QStringLiteral("DesConPag");
  valores << d.condicao;
}

bool OrdemPorSecao() {
  return TIni(QStringLiteral("\\ini\\config.ini"))
             .ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiOrdSecMer"), QStringLiteral("0"))
             .trimmed() == QLatin1String("1");
}

// The section name of each row's product (by reference) in column 28.
void NomearSecoesOrdem(QTableWidget* g) {
  if (g->columnCount() < kColTamanhosOrdem) g->setColumnCount(kColTamanhosOrdem);
  QHash<QString, QString> secoes;
  for (int l = 0; l < g->rowCount(); ++l) {
    const QString ref = Celula(g, l, 3);
    if (!secoes.contains(ref)) {
      const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(s.secmer, '') from mercador m left join secmer s "
                                                       "on s.cod = m.codsecmer where m.codbar = $1 order by m.cod limit 1"),
                                        {ref});
      secoes.insert(ref, r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString());
    }
    DefinirCelula(g, l, kColSecaoOrdem, secoes.value(ref));
  }
}

void OrdenarPorSecaoOrdem(QTableWidget* g) {
  const int segunda = VerificarPermissao(QStringLiteral("OrdIteMer"), QStringLiteral("CadPedEnt")) ? 4 : 3;
  CopiaGrade copia = CopiarGrade(g);
  std::stable_sort(copia.linhas.begin(), copia.linhas.end(), [&](const QStringList& a, const QStringList& b) {
    const int cmp = QString::compare(a.value(kColSecaoOrdem), b.value(kColSecaoOrdem));
    return cmp != 0 ? cmp < 0 : QString::compare(a.value(segunda), b.value(segunda)) < 0;
  });
  for (int l = 0; l < int(copia.linhas.size()); ++l)
    for (int c = 0; c < g->columnCount(); ++c) DefinirCelula(g, l, c, copia.linhas[size_t(l)].value(c));
}

QString DescricaoFornecedorOrdem(const QString& ref) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(desfor, '') from mercador where codbar = $1 order by cod limit 1"), {ref});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

void ImprimirItensOrdem(tRelSof1& m, QTableWidget* g, Tabela& mercador, int largura) {
  NomearSecoesOrdem(g);
  const bool secoes = OrdemPorSecao();
  if (secoes) OrdenarPorSecaoOrdem(g);
  const bool novo = QFile::exists(ResolverCaminho(QStringLiteral("\\Novo.txt")));
  const auto cel = [g](int l, int c) { return Celula(g, l, c); };
  Decimal soma;
  for (int l = 0; l < g->rowCount(); ++l) {
    const auto [mer, des] = DividirDescricaoDoc(cel(l, 4));
    if (secoes && (l == 0 || cel(l, kColSecaoOrdem) != cel(l - 1, kColSecaoOrdem))) {
      soma = Decimal();
      if (ConverterMoeda(cel(l, 7)) == Decimal() && novo) {
        m.ImpArray({QStringLiteral("des")}, {des}, m.pCabNiv1);
        continue;
      }
      m.ImpArray({QStringLiteral("secmer")}, {cel(l, kColSecaoOrdem)}, m.pCabNiv1);
    }
    soma += ConverterMoeda(cel(l, 8));
    mercador.Locate(QStringLiteral("cod"), cel(l, 2).toInt());
    const Decimal totalCusto = ConverterMoeda(cel(l, 6)) * ConverterMoeda(cel(l, 10));
    m.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus", "PesLiq",
                "PesBru", "CodPad", "Pad", "tamanhos", "AliIpi", "ValIpi", "DesFor"},
               {cel(l, 3), mer, des, cel(l, 5), cel(l, 6), cel(l, 7), cel(l, 8), QString(), cel(l, 10),
                FormatarValorItem(QStringLiteral("%9n"), totalCusto), QString(), QString(), cel(l, 16), cel(l, 17),
                TamanhosLinhaDoc(g, l), cel(l, 18), cel(l, 19), DescricaoFornecedorOrdem(cel(l, 3))},
               m.pNiv1);
    for (const QString& linha : LinhasObservacaoDoc(des, largura)) m.ImpArray({QStringLiteral("Des")}, {linha}, m.pNiv2);
    if (secoes && (l == g->rowCount() - 1 || cel(l + 1, kColSecaoOrdem) != cel(l, kColSecaoOrdem)))
      m.ImpArray({QStringLiteral("SomValSecMer")}, {soma.TextoSimples().replace(u'.', SeparadorDecimalAtual())}, m.pRodNiv1);
  }
}

}  // namespace

void ImprimirOrdem(tRelSof1& motor, const DadosImpressaoOrdem& d, bool visualizar) {
  // The order's items keep their whole unit values in iteordcom.val: a
  // line's total multiplies them, as the order's own lines do.
  GerarGradeTamanhosValoresInteiros(d.itens, LerValoresInteirosItens(QStringLiteral("iteordcom"), false, d.itens).valores, {}, d.trabalho, false,
                                    3, 16, kColTamanhosOrdem, 15, 6, 7, 10, 8, 11);
  if (d.trabalho->columnCount() < kColTamanhosOrdem) d.trabalho->setColumnCount(kColTamanhosOrdem);
  ConjuntosOrdem conjuntos = AbrirConjuntosOrdem(d.cabecalho);
  QStringList nomes, valores;
  ParesIniciaisOrdem(d, nomes, valores);
  motor.NadaAutomatico = true;
  motor.ImprimeCabecalho(visualizar, conjuntos.lista, {}, {});
  motor.ImpArray(nomes, valores, motor.pIniRel);
  motor.NadaAutomatico = false;
  motor.ImpArray({QStringLiteral("Tamanhos")}, {TamanhosTitulosDoc(d.trabalho)}, motor.pCabPag);
  const int largura = LarguraObservacaoLayout(motor);
  ImprimirItensOrdem(motor, d.trabalho, *conjuntos.mercador, largura > 0 ? largura : kLarguraNotaOrdem);
  nomes << QStringLiteral("totqua") << QStringLiteral("valliq");
  valores << Celula(d.totais, 0, 6) << Celula(d.totais, 0, 8);
  motor.ImpArray({}, {}, motor.pNiv3);
  motor.ImpArray(nomes, valores, motor.pFinRel);
  motor.finalizar(true);
}

QString EmailFornecedorOrdem(int codFor) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(email, '') from forneced where cod = $1"), {codFor});
  return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
}

