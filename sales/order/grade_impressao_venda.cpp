#include "sales/order/grade_impressao_venda.h"

#include <QHash>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/texto/numeros.h"

namespace {

constexpr int kColProdutoImp = 2, kColReferenciaImp = 3, kColDescricaoImp = 4, kColCorImp = 16;
constexpr int kColLocalImp = 27, kColMarcaImp = 29;

bool OpcaoGeralImpressao(const TIni& config, const char* chave) {
  return config.ReadString(QStringLiteral("Geral"), QLatin1String(chave), QStringLiteral("0")).trimmed() ==
         QLatin1String("1");
}

struct ProdutoImpressao {
  QString local, marca, secao;
};

// Storage location, brand and section name of the grid's products.
QHash<QString, ProdutoImpressao> ProdutosImpressao(const QTableWidget* grade) {
  QStringList codigos;
  for (int l = 0; l < grade->rowCount(); ++l) {
    bool ok = false;
    const long long c = Celula(grade, l, kColProdutoImp).trimmed().toLongLong(&ok);
    if (ok) codigos << QString::number(c);
  }
  QHash<QString, ProdutoImpressao> produtos;
  if (codigos.isEmpty()) return produtos;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, m.locdep, ma.mar, s.secmer from mercador m left join marca ma on ma.cod = m.codmar "
                     "left join secmer s on s.cod = m.codsecmer where m.cod = any($1::bigint[])"),
      {VetorPg(codigos)});
  for (int i = 0; i < r.Linhas(); ++i)
    produtos.insert(TextoEm(r, i, 0), {TextoEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3)});
  return produtos;
}

// The item grid with each reference prefixed by its item's batch and ";".
void PrefixarLotesImpressao(QTableWidget* copia) {
  for (int l = 0; l < copia->rowCount(); ++l) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(numlot, '') from itepedsa where cod = $1"),
                                      {Celula(copia, l, 0).trimmed().toLongLong()});
    const QString lote = r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
    DefinirCelula(copia, l, kColReferenciaImp, lote + u';' + Celula(copia, l, kColReferenciaImp));
  }
}

// The batch leaves the reference for the group column; a description
// naming the batch loses that line.
void SepararLotesImpressao(QTableWidget* grade) {
  for (int l = 0; l < grade->rowCount(); ++l) {
    const QString ref = Celula(grade, l, kColReferenciaImp);
    const qsizetype ponto = ref.indexOf(u';');
    DefinirCelula(grade, l, kColunaGrupoImpressao, ponto < 0 ? QString() : ref.left(ponto));
    DefinirCelula(grade, l, kColReferenciaImp, ref.mid(ponto + 1));
    QString des = Celula(grade, l, kColDescricaoImp);
    qsizetype lote = des.indexOf(QStringLiteral("Lote"));
    if (lote >= 0) {
      const qsizetype lf = des.indexOf(u'\n', lote), cr = des.indexOf(u'\r', lote);
      const qsizetype fim = lf < 0 ? cr : cr < 0 ? lf : std::min(lf, cr);
      // The blank the grid puts between the name and the batch goes too.
      if (lote > 0 && des.at(lote - 1) == u' ') --lote;
      des.remove(lote, fim < 0 ? des.size() - lote : fim - lote);
      DefinirCelula(grade, l, kColDescricaoImp, des);
    }
  }
}

// Rows sorted (stable, ascending) by the texts of the columns.
void OrdenarGradeImpressao(QTableWidget* grade, std::initializer_list<int> colunas) {
  CopiaGrade copia = CopiarGrade(grade);
  std::stable_sort(copia.linhas.begin(), copia.linhas.end(), [&](const QStringList& a, const QStringList& b) {
    for (int c : colunas) {
      const int cmp = QString::compare(a.value(c), b.value(c));
      if (cmp != 0) return cmp < 0;
    }
    return false;
  });
  for (int l = 0; l < int(copia.linhas.size()); ++l)
    for (int c = 0; c < grade->columnCount(); ++c) DefinirCelula(grade, l, c, copia.linhas[l].value(c));
}

// The whole unit value of each item row (the grid shows it rounded): the
// item's price plus its sub-items', as the row's price is made; a row whose
// item is not found keeps the figure its text shows.
std::vector<Decimal> ValoresInteirosVenda(const QTableWidget* itens) {
  QStringList codigos;
  for (int l = 0; l < itens->rowCount(); ++l) {
    bool ok = false;
    const long long c = Celula(itens, l, 0).trimmed().toLongLong(&ok);
    if (ok) codigos << QString::number(c);
  }
  QHash<long long, Decimal> lidos;
  if (!codigos.isEmpty()) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select i.cod, coalesce(i.valven, 0) + coalesce((select sum(coalesce(s.valven, 0)) from itepedsa s "
                       "where s.coditepedsai = i.cod), 0) from itepedsa i where i.cod = any($1::bigint[])"),
        {VetorPg(codigos)});
    for (int i = 0; i < r.Linhas(); ++i) lidos.insert(TextoEm(r, i, 0).toLongLong(), DecimalEm(r, i, 1));
  }
  std::vector<Decimal> valores;
  for (int l = 0; l < itens->rowCount(); ++l) {
    const QString texto = Celula(itens, l, 7);
    const auto achado = lidos.constFind(Celula(itens, l, 0).trimmed().toLongLong());
    valores.push_back(achado != lidos.cend() && !texto.trimmed().isEmpty() ? *achado : ConverterMoeda(texto));
  }
  return valores;
}

}  // namespace

OpcoesImpressaoVenda LerOpcoesImpressaoVenda(const QString& area) {
  const TIni config(QStringLiteral("\\ini\\config.ini"));
  OpcoesImpressaoVenda o;
  o.ordLot = OpcaoGeralImpressao(config, "ImpPedSaiOrdLot");
  o.agrLot = OpcaoGeralImpressao(config, "ImpPedSaiAgrLot");
  o.agrPad = config.ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiAgrPad"), QStringLiteral("0")).trimmed() !=
             QLatin1String("0");
  o.ordLocDep = OpcaoGeralImpressao(config, "ImpPedSaiOrdLocDep");
  o.ordSecMer = OpcaoGeralImpressao(config, "ImpPedSaiOrdSecMer");
  o.ordIteMer = VerificarPermissao(QStringLiteral("OrdIteMer"), area);
  return o;
}

void MontarGradeImpressaoVenda(const QTableWidget* itens, const OpcoesImpressaoVenda& o, QTableWidget* grade) {
  const bool lotes = o.ordLot || o.agrLot;
  QTableWidget copia;
  copia.setColumnCount(itens->columnCount());
  copia.setRowCount(itens->rowCount());
  for (int l = 0; l < itens->rowCount(); ++l)
    for (int c = 0; c < itens->columnCount(); ++c) DefinirCelula(&copia, l, c, Celula(itens, l, c));
  if (lotes) PrefixarLotesImpressao(&copia);
  // A line's total multiplies the whole unit values, as the sale charges.
  GerarGradeTamanhosValoresInteiros(&copia, ValoresInteirosVenda(itens), {}, grade, false, kColReferenciaImp,
                                    o.agrPad ? kColReferenciaImp : kColCorImp, kColunaTamanhosImpressao, 15, 6, 7, 10,
                                    8, 11);
  if (grade->columnCount() < kColunaTamanhosImpressao) grade->setColumnCount(kColunaTamanhosImpressao);
  if (lotes) {
    if (o.ordLot) OrdenarGradeImpressao(grade, {kColReferenciaImp});
    SepararLotesImpressao(grade);
  }
  const QHash<QString, ProdutoImpressao> produtos = ProdutosImpressao(grade);
  for (int l = 0; l < grade->rowCount(); ++l) {
    const ProdutoImpressao p = produtos.value(QString::number(Celula(grade, l, kColProdutoImp).trimmed().toLongLong()));
    if (!lotes) DefinirCelula(grade, l, kColunaGrupoImpressao, p.secao);
    DefinirCelula(grade, l, kColLocalImp, p.local);
    DefinirCelula(grade, l, kColMarcaImp, p.marca);
  }
  if (o.ordLocDep) OrdenarGradeImpressao(grade, {kColLocalImp, kColReferenciaImp});
  if (o.ordSecMer)
    o.ordIteMer ? OrdenarGradeImpressao(grade, {kColunaGrupoImpressao, kColDescricaoImp})
                : OrdenarGradeImpressao(grade, {kColunaGrupoImpressao, kColReferenciaImp});
}
