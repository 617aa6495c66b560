#include "sales/documents/impressao_movimento_consignado.h"

#include <QTableWidget>
#include <memory>

#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/tabela_por_codigo.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/impressao_documento.h"

namespace {

constexpr int kColMarcaMovCon = 29, kColTamanhosMovCon = 30, kLarguraObsMovCon = 10000;

QString CampoMovCon(const TDataSet* t, const char* nome) {
  const TField* f = t ? t->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsString() : QString();
}

// One row per reference and colour, or per reference with ImpPedSaiAgrPad.
void MontarGradeMovCon(const QTableWidget* itens, const MembroDocumento* membro, QTableWidget* trabalho) {
  const bool porReferencia = TIni(QStringLiteral("\\ini\\config.ini"))
                                 .ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiAgrPad"),
                                             QStringLiteral("0"))
                                 .trimmed() != QLatin1String("0");
  const std::vector<Decimal> valores = membro ? LerValoresInteirosDoc(*membro, itens).valores : std::vector<Decimal>();
  GerarGradeTamanhosValoresInteiros(itens, valores, {}, trabalho, false, 3, porReferencia ? -1 : 16, kColTamanhosMovCon,
                                    15, 6, 7, -1, 8, -1);
  if (trabalho->columnCount() < kColTamanhosMovCon) trabalho->setColumnCount(kColTamanhosMovCon);
  for (int l = 0; l < trabalho->rowCount(); ++l) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(ma.mar, '') from mercador m left join marca ma "
                                                     "on ma.cod = m.codmar where m.codbar = $1 order by m.cod limit 1"),
                                      {Celula(trabalho, l, 3)});
    DefinirCelula(trabalho, l, kColMarcaMovCon, r.Linhas() ? TextoEm(r, 0, 0) : QString());
  }
}

// The data sets of the header: the movement, its party, the customer's
// guide and the party's city.
struct ConjuntosMovCon {
  std::unique_ptr<Tabela> parte, guia, cidade;
  QList<TDataSet*> lista;
};

ConjuntosMovCon AbrirConjuntosMovCon(const DadosImpressaoMovimentoConsignado& d) {
  ConjuntosMovCon c;
  c.parte = AbrirTabelaPorCodigo(d.VenCon ? QStringLiteral("cliente") : QStringLiteral("forneced"),
                                 CampoMovCon(d.cabecalho, "CodCli"));
  c.parte->setObjectName(QStringLiteral("tCli"));
  c.lista << d.cabecalho << c.parte.get();
  // The guides belong to the finance tables: without them there is none.
  if (d.VenCon && ExisteTabela(QStringLiteral("guia"))) {
    c.guia = AbrirTabelaPorCodigo(QStringLiteral("guia"), CampoMovCon(c.parte.get(), "CodGui"));
    c.guia->setObjectName(QStringLiteral("tGui"));
    c.lista << c.guia.get();
  }
  c.cidade = AbrirTabelaPorCodigo(QStringLiteral("cidade"), CampoMovCon(c.parte.get(), "CodCid"));
  c.cidade->setObjectName(QStringLiteral("tCid"));
  c.lista << c.cidade.get();
  return c;
}

// The final band: the quantities per unit of measure (Uni001, TotUni001,
// Uni003, ...) with ImprimirTotaisPorUnidade, then the totals.  Every pair
// goes, however many units the lines have.
void ParesFinaisMovCon(const DadosImpressaoMovimentoConsignado& d, QStringList& nomes, QStringList& valores) {
  if (OpcaoInstalacaoLigada(QStringLiteral("ImprimirTotaisPorUnidade"))) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(sum(i.qua), 0), coalesce(uni, '') from itevenco i left join mercador on "
                       "mercador.cod = codmer where codvencon = $1 group by uni order by uni"),
        {CampoMovCon(d.cabecalho, "cod").toInt()});
    for (int k = 1; k <= r.Linhas(); ++k) {
      const QString n = QString::number(2 * k - 1).rightJustified(3, QLatin1Char('0'));
      nomes << QStringLiteral("Uni") + n << QStringLiteral("TotUni") + n;
      valores << TextoEm(r, k - 1, 1) << FormatoNDecimal(DecimalEm(r, k - 1, 0));
    }
  }
  nomes << QStringLiteral("TOTQUA") << QStringLiteral("VALLIQ");
  valores << Celula(d.totais, 0, 6) << Celula(d.totais, 0, 8);
}

void ImprimirItensMovCon(tRelSof1& motor, const QTableWidget* g) {
  for (int l = 0; l < g->rowCount(); ++l) {
    const auto [mer, des] = DividirDescricaoDoc(Celula(g, l, 4));
    motor.ImpArray({"codBar", "Mer", "Des", "Uni", "QuaVen", "ValVen", "ValTot", "PorCom", "ValCus", "ValTotCus",
                    "PesLiq", "PesBru", "CodPad", "Pad", "tamanhos", "mar"},
                   {Celula(g, l, 3), mer, des, Celula(g, l, 5), Celula(g, l, 6), Celula(g, l, 7), Celula(g, l, 8),
                    Celula(g, l, 9), Celula(g, l, 10), Celula(g, l, 11), Celula(g, l, 13), Celula(g, l, 14),
                    Celula(g, l, 16), Celula(g, l, 17), TamanhosLinhaDoc(g, l), Celula(g, l, kColMarcaMovCon)},
                   motor.pNiv1);
    for (const QString& linha : LinhasObservacaoDoc(des, kLarguraObsMovCon))
      motor.ImpArray({QStringLiteral("Des")}, {linha}, motor.pNiv2);
  }
}

}  // namespace

QString LayoutMovimentoConsignado(bool venCon) {
  return PastaSistema + (venCon ? QStringLiteral("\\ini\\ImpVenCon.ini") : QStringLiteral("\\ini\\ImpComCon.ini"));
}

void ImprimirMovimentoConsignado(tRelSof1& motor, const DadosImpressaoMovimentoConsignado& d, bool visualizar) {
  MontarGradeMovCon(d.itens, d.membro, d.trabalho);
  ConjuntosMovCon conjuntos = AbrirConjuntosMovCon(d);
  motor.ImprimeCabecalho(visualizar, conjuntos.lista, {QStringLiteral("Tamanhos"), QStringLiteral("ValLiq")},
                         {TamanhosTitulosDoc(d.trabalho), Celula(d.totais, 0, 8)});
  ImprimirItensMovCon(motor, d.trabalho);
  QStringList nomes, valores;
  ParesFinaisMovCon(d, nomes, valores);
  motor.ImpArray(nomes, valores, motor.pFinRel);
  motor.ImpArray({}, {}, motor.pRodPag);
  motor.finalizar(true);
}
