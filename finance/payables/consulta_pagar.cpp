#include "finance/payables/consulta_pagar.h"

#include "business/codigos_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/texto/numeros.h"

namespace {

class MontagemPagar {
public:
  explicit MontagemPagar(ConsultaPagar& c) : c_(c) {}
  void Linha(const QString& s) { c_.linhas << s; }
  QString Valor(const QVariant& v) {
    c_.valores << v;
    return QStringLiteral(":p%1").arg(c_.valores.size());
  }
  // A comma list as an array literal, each element quoted, so a typed text
  // never leaves its element (the cast refuses one that is not a number).
  QString Lista(const QString& lista) { return Valor(ArrayListaDigitadaMeu(lista)); }

private:
  ConsultaPagar& c_;
};

bool TemCodigosPagar(const QString& lista) { return !lista.split(u',', Qt::SkipEmptyParts).isEmpty() && !lista.trimmed().isEmpty(); }

bool FaixaValidaPagar(const QString& ini, const QString& fim) { return ValidarData(ini) && ValidarData(fim); }

QStringList CodigosPagar(const QString& lista) {
  QStringList r;
  for (const QString& s : lista.split(u',', Qt::SkipEmptyParts))
    if (!s.trimmed().isEmpty()) r << s.trimmed();
  return r;
}

void JuncoesPagar(MontagemPagar& m, const FiltrosPagar& f) {
  const bool lote = TemCodigosPagar(f.codLot);
  const bool plano = TemCodigosPagar(f.codPlaCon);
  // The instalment's and the payable's columns by name: both tables have a
  // "cod" of their own.
  m.Linha(QStringLiteral("Select distinct parpag.cod as codpar, parpag.codpag, parpag.datven, parpag.vlrpag, "
                         "parpag.vlrdif, parpag.pag, parpag.datpag, parpag.codforpag, pagar.codfor, pagar.doc, "
                         "pagar.datemi, pagar.obs, pagar.tipcodmov, pagar.codmov, categori.cat, "
                         "(coalesce(ParPag.VlrPag,0)+coalesce(ParPag.VlrDif,0)) VlrLiq, dadcobpag.recdup, "
                         "forneced.") + f.campoRel + QStringLiteral(" as nomfor"));
  if (lote) m.Linha(QStringLiteral(",Imovel.DesImo,imovel.codlot"));
  m.Linha(QStringLiteral("from ParPag left join Pagar     on ParPag.CodPag       = Pagar.Cod"));
  m.Linha(QStringLiteral("            left join forneced  on forneced.cod        = Pagar.CodFor"));
  m.Linha(QStringLiteral("            left join categori  on categori.cod        = Pagar.CodCat"));
  m.Linha(QStringLiteral("            left join dadcobpag on dadcobpag.codparpag = ParPag.Cod"));
  if (!f.codCc.trimmed().isEmpty())
    m.Linha(QStringLiteral("          left join LanCc     on LanCc.cod           = ParPag.CodLanCc"));
  if (lote) {
    m.Linha(QStringLiteral("          left join contrato  on Contrato.Cod = Pagar.CodMov"));
    m.Linha(QStringLiteral("          left join Imovel    on Imovel.Cod   = Contrato.CodImo"));
  }
  if (plano || TemCodigosPagar(f.codCenCus) || f.semPlaCon) {
    m.Linha(QStringLiteral("          left join MovPlaCo  on MovPlaCo.CodMov  = Pagar.Cod"));
    if (f.semPlaCon) m.Linha(QStringLiteral(" AND  MovPlaCo.TipMov=2"));
  }
  if (plano) m.Linha(QStringLiteral("          left join PlaCon on MovPlaCo.CodPlaCon  = PlaCon.Cod"));
  if (!f.codCc.trimmed().isEmpty())
    m.Linha(QStringLiteral("          left join chxpag    on chxpag.codparpag = ParPag.Cod"));
}

// The conditions, each beginning with "AND"; the first loses it.
QStringList CondicoesPagar(MontagemPagar& m, const FiltrosPagar& f) {
  QStringList c;
  const QString conta = f.codCc.trimmed();
  if (!conta.isEmpty()) {
    const QString p = m.Valor(conta.toInt());
    c << QStringLiteral("and ((CodTipCC in (2) and LanCc.codcc = %1) or (ParPag.CodForPag=1 and ChxPag.CodCc = %1))")
             .arg(p);
  }
  if (f.temDup == DuplicataPagar::Nao) c << QStringLiteral("AND (DadCobPag.RecDup is null or DadCobPag.RecDup=0 )");
  if (f.temDup == DuplicataPagar::Sim) c << QStringLiteral("AND (DadCobPag.RecDup = 1)");
  if (TemCodigosPagar(f.codCat))
    c << QStringLiteral("AND pagar.codcat = any(") + m.Lista(f.codCat) + QStringLiteral("::int[])");
  else if (TemCodigosPagar(f.categoriasPermitidas))
    c << QStringLiteral("AND pagar.codcat = any(") + m.Lista(f.categoriasPermitidas) + QStringLiteral("::int[])");
  c << QStringLiteral("AND parpag.codpag>0");
  if (f.semPlaCon) c << QStringLiteral("AND  MovPlaCo.codplacon is null");
  if (f.situacao == SituacaoPagar::APagar) c << QStringLiteral("AND ParPag.pag=0");
  if (f.situacao == SituacaoPagar::Pagas)
    c << (f.abatimentos ? QStringLiteral("AND ParPag.pag in (1,2)") : QStringLiteral("AND ParPag.pag in (1)"));
  auto faixa = [&](const char* campo, const QString& ini, const QString& fim) {
    if (!FaixaValidaPagar(ini, fim)) return;
    c << QStringLiteral("AND %1 between %2 and %3")
             .arg(QLatin1String(campo), m.Valor(ConverterData(ini)), m.Valor(ConverterData(fim)));
  };
  faixa("ParPag.DatPag", f.datIniPgt, f.datFinPgt);
  faixa("ParPag.DatVen", f.datIniVct, f.datFinVct);
  faixa("pagar.DatEmi", f.datIniEmi, f.datFinEmi);
  faixa("pagar.DatLan", f.datIniLan, f.datFinLan);
  faixa("parpag.DatLanPag", f.datIniLanPag, f.datFinLanPag);
  if (!f.codForPag.trimmed().isEmpty())
    c << QStringLiteral("AND ParPag.CodForPag = ") + m.Valor(f.codForPag.trimmed().toInt());
  if (!f.doc.trimmed().isEmpty()) c << QStringLiteral("AND trim(pagar.doc) = ") + m.Valor(f.doc.trimmed());
  if (TemCodigosPagar(f.codFor))
    c << QStringLiteral("AND Pagar.CodFor = any(") + m.Lista(f.codFor) + QStringLiteral("::int[])");
  if (TemCodigosPagar(f.codLot))
    c << QStringLiteral("AND imovel.CodLot = any(") + m.Lista(f.codLot) + QStringLiteral("::int[])");
  if (!f.obs.trimmed().isEmpty())
    c << QStringLiteral("AND Upper(pagar.obs) like ") + m.Valor(u'%' + PadraoLikePagar(f.obs.toUpper()) + u'%');
  if (TemCodigosPagar(f.codCenCus)) {
    c << QStringLiteral("AND movplaco.tipmov = 2");
    c << QStringLiteral("AND movplaco.codcencus = any(") + m.Lista(f.codCenCus) + QStringLiteral("::int[])");
  }
  if (TemCodigosPagar(f.codPlaCon)) {
    c << QStringLiteral("AND movplaco.tipmov = 2");
    if (f.planoRestrito) {
      // An account and every account below it.
      QStringList ou;
      for (const QString& codigo : CodigosPagar(f.codPlaCon))
        ou << QStringLiteral("(PlaCon.codseq like ") + m.Valor(PadraoLikePagar(codigo) + u'%') + u')';
      c << QStringLiteral("And (") + ou.join(QStringLiteral(" or ")) + u')';
    } else {
      c << QStringLiteral("AND PlaCon.CodSeq = any(") + m.Lista(f.codPlaCon) + QStringLiteral("::text[])");
    }
  }
  const Decimal inicio = ConverterMoeda(f.valIni);
  if (!f.valIni.trimmed().isEmpty() && inicio != Decimal()) {
    const Decimal folga = Decimal::DeBruto(Decimal::Escala / 1000);   // 0,001
    const Decimal fim = f.valFin.trimmed().isEmpty() ? inicio : ConverterMoeda(f.valFin);
    c << QStringLiteral("AND (parpag.VlrPag>=%1 and parpag.VlrPag<=%2)")
             .arg(m.Valor(QVariant::fromValue(inicio - folga)), m.Valor(QVariant::fromValue(fim + folga)));
  }
  return c;
}

bool SemRestricaoPagar(const FiltrosPagar& f) {
  const bool datas = FaixaValidaPagar(f.datIniPgt, f.datFinPgt) || FaixaValidaPagar(f.datIniVct, f.datFinVct) ||
                     FaixaValidaPagar(f.datIniEmi, f.datFinEmi) || FaixaValidaPagar(f.datIniLan, f.datFinLan) ||
                     FaixaValidaPagar(f.datIniLanPag, f.datFinLanPag);
  const bool valor = !f.valIni.trimmed().isEmpty() && ConverterMoeda(f.valIni) != Decimal();
  return !datas && !TemCodigosPagar(f.codFor) && f.obs.trimmed().isEmpty() && !valor;
}

}  // namespace

ConsultaPagar MontarConsultaPagar(const FiltrosPagar& f) {
  ConsultaPagar c;
  MontagemPagar m(c);
  JuncoesPagar(m, f);
  QStringList condicoes = CondicoesPagar(m, f);
  if (!condicoes.isEmpty()) {
    QString& primeira = condicoes.first();
    primeira = QStringLiteral("where ") + primeira.mid(primeira.indexOf(u' ') + 1);
    c.linhas << condicoes;
  }
  c.perguntarDemora = f.situacao != SituacaoPagar::APagar && SemRestricaoPagar(f);
  return c;
}

void PrepararConsultaPagar(Consulta& q, const ConsultaPagar& c) {
  q.SQL = c.linhas;
  for (int i = 0; i < c.valores.size(); ++i) q.SetParam(QStringLiteral("p%1").arg(i + 1), c.valores[i]);
}

QString PadraoLikePagar(const QString& texto) {
  QString s = texto;
  s.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
  return s;
}
