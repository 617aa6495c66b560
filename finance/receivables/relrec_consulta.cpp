#include "finance/receivables/relrec_consulta.h"

#include <QDate>
#include <QRegularExpression>

#include "business/codigos_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"

namespace {

// Collects the pieces and their bound values.
class MontagemRelRec {
public:
  explicit MontagemRelRec(ConsultaRelRec& c) : c_(c) {}
  void Linha(const QString& s) { c_.linhas << s; }
  // The next parameter's name, its value kept.
  QString Valor(const QVariant& v) {
    c_.valores << v;
    return QStringLiteral(":p%1").arg(c_.valores.size());
  }
  // A comma list as a PostgreSQL array literal, each element quoted, so a
  // typed text can never leave its element.
  QString Lista(const QString& lista) { return Valor(ArrayListaDigitadaMeu(lista)); }
  QString Data(const QString& texto) { return Valor(ConverterData(texto)); }

private:
  ConsultaRelRec& c_;
};

bool DataEmBrancoRelRec(const QString& s) { return s.trimmed().isEmpty() || s == QLatin1String("  /  /    "); }

// An amount as the query carries it: a point before the decimals.
QString QuantiaRelRec(double v) { return QString::number(v, 'f', 4); }

// Whether a date pair may go: start blank (with inicioBranco) or both valid.
bool FaixaValidaRelRec(const QString& ini, const QString& fim) { return ValidarData(ini) && ValidarData(fim); }

void ColunasRelRec(MontagemRelRec& m, ConsultaRelRec& c, const FiltrosRelRec& f) {
  m.Linha(QStringLiteral("Select distinct parrec.codrec, receber.codcli, receber.doc, receber.codmov,"));
  m.Linha(QStringLiteral("parrec.vlrdif, parrec.datven, parrec.datpro, receber.codcat,categori.cat, parrec.vlrpag,"));
  m.Linha(QStringLiteral("receber.obs, parrec.pag, parrec.datpag, parrec.cod, receber.datemi,ParRec.CodCobHis,"));
  m.Linha(QStringLiteral("parrec.codforpag, parrec.numblo, parrec.ValBloPro, parrec.NumPar, parrec.codparori,"));
  m.Linha(QStringLiteral("parrec.GerRem, forpag.forpag"));
  if (f.academia) {
    m.Linha(QStringLiteral(",turma.tur"));
    c.temTur = true;
  }
  if (!f.codVen.isEmpty() || f.exiCom) {
    m.Linha(QStringLiteral(",pedsai.porcom"));
    c.temPorCom = true;
  }
}

void JuncoesRelRec(MontagemRelRec& m, const FiltrosRelRec& f) {
  m.Linha(QStringLiteral("from"));
  m.Linha(!f.codCli.isEmpty() ? QStringLiteral("Receber left join parrec on ParRec.CodRec=Receber.cod")
                              : QStringLiteral("ParRec left join Receber on ParRec.CodRec=Receber.cod"));
  m.Linha(QStringLiteral("        left join categori on categori.cod=receber.codcat"));
  if (!f.codVen.isEmpty() || f.exiCom) m.Linha(QStringLiteral("      left join PedSai on PedSai.cod=receber.codped"));
  if (!f.codCon.isEmpty() || !f.codBanRem.isEmpty() || f.agrFil || f.cliGerRem != TresViasRelRec::Todos)
    m.Linha(QStringLiteral("      left join Cliente on Cliente.cod=receber.codcli"));
  if (!f.codLot.isEmpty()) {
    m.Linha(QStringLiteral("      left join contrato  on contrato.cod = receber.codMov"));
    m.Linha(QStringLiteral("      left join Imovel    on Imovel.cod   = contrato.codImo"));
    m.Linha(QStringLiteral("      left join Loteamen  on Loteamen.cod = imovel.codLot"));
  }
  m.Linha(QStringLiteral("        left join DadCobRec on DadCobRec.codparrec=parrec.cod"));
  m.Linha(QStringLiteral("        left join ForPag    on ForPag.Cod=DadCobRec.codForPag"));
  if (f.academia) {
    m.Linha(QStringLiteral("      left join CliMod    on CliMod.cod=receber.codMov"));
    m.Linha(QStringLiteral("      left join turma     on turma .cod=climod.codtur"));
  }
  if (!f.codCc.isEmpty()) {
    if (f.auxRecNov) {
      m.Linha(QStringLiteral(" left join chxrec on chxrec.codparrec = parrec.cod "));
      m.Linha(QStringLiteral(" left join chrec on chrec.cod=chxrec.codchrec "));
      m.Linha(QStringLiteral(" left join chRecDep on chRecDep.codChRec=chrec.cod "));
    } else {
      m.Linha(QStringLiteral(" left join LanCc on LanCc.cod = ParRec.CodLanCc "));
    }
  }
  if (!f.codFor.isEmpty()) m.Linha(QStringLiteral("left join ComVenImo on ComVenImo.CodCon = Receber.CodMov"));
  if (!f.codCenCus.isEmpty() || !f.codPlaCon.isEmpty() || f.semPlaCon) {
    m.Linha(QStringLiteral(" left join MovPlaCo on MovPlaCo.CodMov    = Receber.Cod"));
    if (f.semPlaCon) m.Linha(QStringLiteral(" AND  MovPlaCo.TipMov=3"));
  }
  if (!f.codPlaCon.isEmpty()) m.Linha(QStringLiteral(" left join PlaCon   on MovPlaCo.CodPlaCon = PlaCon.Cod"));
}

// The due, payment and slip-issue ranges; false after a refusal.
bool DatasObrigatoriasRelRec(MontagemRelRec& m, ConsultaRelRec& c, const FiltrosRelRec& f) {
  const auto recusar = [&](const QString& texto) {
    c.erroTitulo = QStringLiteral("Data inválida");
    c.erroTexto = texto;
    return false;
  };
  if (!DataEmBrancoRelRec(f.datIniVct)) {
    if (!FaixaValidaRelRec(f.datIniVct, f.datFinVct))
      return recusar(QStringLiteral("Data de Vencimento, inicial ou final, incorretas"));
    // A postponed due date stands for the due date; without one the due date
    // itself counts (nothing is written to the instalments).
    const QString campo = f.datPro ? QStringLiteral("coalesce(ParRec.DatPro, ParRec.DatVen)") : QStringLiteral("ParRec.DatVen");
    m.Linha(QStringLiteral("AND ") + campo + QStringLiteral(">=") + m.Data(f.datIniVct));
    m.Linha(QStringLiteral("AND ") + campo + QStringLiteral("<=") + m.Data(f.datFinVct));
  }
  if (!DataEmBrancoRelRec(f.datIniPgt)) {
    if (!FaixaValidaRelRec(f.datIniPgt, f.datFinPgt))
      return recusar(QStringLiteral("Data de Recebimento, inicial ou final, incorretas"));
    m.Linha(QStringLiteral("AND ParRec.Datpag>=") + m.Data(f.datIniPgt));
    m.Linha(QStringLiteral("AND ParRec.Datpag<=") + m.Data(f.datFinPgt));
  }
  if (!DataEmBrancoRelRec(f.datIniEmiBlo)) {
    if (!FaixaValidaRelRec(f.datIniEmiBlo, f.datFinEmiBlo))
      return recusar(QStringLiteral("Data de Emissão do Boleto, inicial ou final, incorretas"));
    m.Linha(QStringLiteral("AND ParRec.DatEmiBlo>=") + m.Data(f.datIniEmiBlo));
    m.Linha(QStringLiteral("AND ParRec.DatEmiBlo<=") + m.Data(f.datFinEmiBlo));
  }
  return true;
}

// Issue and entry ranges count only with a valid start.
bool DatasOpcionaisRelRec(MontagemRelRec& m, ConsultaRelRec& c, const FiltrosRelRec& f) {
  const auto faixa = [&](const QString& ini, const QString& fim, const char* campo, const QString& erro) {
    if (!ValidarData(ini)) return true;
    if (!ValidarData(fim)) {
      c.erroTitulo = QStringLiteral("Data inválida");
      c.erroTexto = erro;
      return false;
    }
    m.Linha(QStringLiteral("AND receber.%1>=").arg(QLatin1String(campo)) + m.Data(ini));
    m.Linha(QStringLiteral("AND receber.%1<=").arg(QLatin1String(campo)) + m.Data(fim));
    return true;
  };
  return faixa(f.datIniEmi, f.datFinEmi, "Datemi", QStringLiteral("Data de Emissão, inicial ou final, incorretas")) &&
         faixa(f.datIniLan, f.datFinLan, "DatLan", QStringLiteral("Data de Lançamento, inicial ou final, incorretas"));
}

void FiltrosInicioRelRec(MontagemRelRec& m, const FiltrosRelRec& f) {
  m.Linha(QStringLiteral("where receber.cod=receber.cod  "));
  if (f.semPlaCon) m.Linha(QStringLiteral("AND  MovPlaCo.codplacon is null"));
  if (!f.codFor.isEmpty()) m.Linha(QStringLiteral("AND ComVenImo.CodCom = ") + m.Valor(f.codFor.trimmed()) + QStringLiteral("::int"));
  if (!f.codCc.isEmpty()) {
    if (f.auxRecNov) {
      m.Linha(QStringLiteral("AND chrec.codcc = any(") + m.Lista(f.codCc) + QStringLiteral("::int[])"));
    } else {
      m.Linha(QStringLiteral("AND CodTipCC in (3,9)"));
      m.Linha(QStringLiteral("AND LanCc.codcc = any(") + m.Lista(f.codCc) + QStringLiteral("::int[])"));
    }
  }
  if (!f.codVen.isEmpty()) m.Linha(QStringLiteral("AND pedsai.codven=") + m.Valor(f.codVen.trimmed()) + QStringLiteral("::int"));
  if (!f.codForPag.isEmpty())
    m.Linha(QStringLiteral("AND DadCobRec.codforpag=") + m.Valor(f.codForPag.trimmed()) + QStringLiteral("::int"));
  m.Linha(QStringLiteral("AND parrec.codrec>0"));
  // An empty situation is an open instalment.
  if (f.situacao == SituacaoRelRec::AReceber) m.Linha(QStringLiteral("AND coalesce(ParRec.Pag,0)=0"));
  if (f.situacao == SituacaoRelRec::Recebidas) m.Linha(QStringLiteral("AND ParRec.Pag in (1,2)"));
  if (!f.codCenCus.isEmpty()) {
    m.Linha(QStringLiteral("AND movplaco.tipmov = 3"));
    m.Linha(QStringLiteral("AND movplaco.codcencus = any(") + m.Lista(f.codCenCus) + QStringLiteral("::int[])"));
  }
  if (!f.codPlaCon.isEmpty()) {
    m.Linha(QStringLiteral("AND movplaco.tipmov = 3"));
    m.Linha(QStringLiteral("AND PlaCon.CodSeq = any(") + m.Lista(f.codPlaCon) + QStringLiteral("::text[])"));
  }
}

void FiltrosClienteRelRec(MontagemRelRec& m, ConsultaRelRec& c, const FiltrosRelRec& f) {
  if (!f.tpoPgt.isEmpty() && f.situacao == SituacaoRelRec::Recebidas)
    m.Linha(QStringLiteral("AND ParRec.codforpag=") + m.Valor(f.tpoPgt.trimmed()) + QStringLiteral("::int"));
  c.codCliAjustado = f.codCli;
  if (!f.codCli.isEmpty()) {
    if (f.agrFil) {
      m.Linha(QStringLiteral("AND cliente.cgc like ") + m.Valor(PadraoLikeRelRec(f.cgcCli.left(10)) + u'%'));
    } else {
      if (c.codCliAjustado.endsWith(u',')) c.codCliAjustado.chop(1);
      m.Linha(QStringLiteral("AND receber.codcli = any(") + m.Lista(c.codCliAjustado) + QStringLiteral("::int[])"));
    }
  }
  if (!f.codCon.isEmpty() && f.clienteTemCodCon)
    m.Linha(QStringLiteral("AND cliente.codcon=") + m.Valor(f.codCon.trimmed()) + QStringLiteral("::int"));
  if (!f.codBanRem.isEmpty())
    m.Linha(QStringLiteral("AND cliente.codBanRec=") + m.Valor(f.codBanRem.trimmed()) + QStringLiteral("::int"));
  if (f.cliGerRem != TresViasRelRec::Todos)
    m.Linha(QStringLiteral("AND cliente.PodGerRem=%1").arg(f.cliGerRem == TresViasRelRec::Sim ? 1 : 0));
  if (!f.codCat.isEmpty())
    m.Linha(QStringLiteral("AND receber.codcat = any(") + m.Lista(f.codCat) + QStringLiteral("::int[])"));
  else if (!f.categoriasPermitidas.isEmpty())
    m.Linha(QStringLiteral("AND receber.codcat = any(") + m.Lista(f.categoriasPermitidas) + QStringLiteral("::int[])"));
  if (!f.doc.isEmpty()) m.Linha(QStringLiteral("AND receber.doc = ") + m.Valor(f.doc));
  if (f.loc && !f.lot) m.Linha(QStringLiteral("AND receber.TipCodMov=102"));
  if (f.lot && !f.loc) m.Linha(QStringLiteral("AND receber.TipCodMov=101"));
  if (!f.codLot.isEmpty())
    m.Linha(QStringLiteral("AND loteamen.cod = any(") + m.Lista(f.codLot) + QStringLiteral("::int[])"));
  if (f.temBlo == TresViasRelRec::Nao) m.Linha(QStringLiteral("AND ((parrec.numblo is null) or (parrec.numblo='' ))"));
  if (f.temBlo == TresViasRelRec::Sim)
    m.Linha(QStringLiteral("AND ((not (parrec.numblo is null)) and (parrec.numblo<>'' ))"));
  if (f.lisGerRem == TresViasRelRec::Nao) m.Linha(QStringLiteral("AND ((ParRec.GerRem=0) OR (ParRec.GerRem is null))"));
  if (f.lisGerRem == TresViasRelRec::Sim) m.Linha(QStringLiteral("AND ParRec.GerRem=1"));
}

void FiltrosFimRelRec(MontagemRelRec& m, ConsultaRelRec& c, const FiltrosRelRec& f) {
  if (!f.obs.isEmpty())
    m.Linha(QStringLiteral("AND Upper(receber.obs) like ") + m.Valor(u'%' + PadraoLikeRelRec(f.obs.toUpper()) + u'%'));
  c.codCidAjustado = SomenteLetrasNumeros(f.codCid);
  const double ini = ConverterReal(f.valIni);
  if (ini != 0) {
    const double fim = ConverterReal(f.valFin);
    const double superior = (fim != 0 ? fim : ini) + 0.001;
    m.Linha(QStringLiteral("AND (parrec .VlrPag>=") + m.Valor(QuantiaRelRec(ini - 0.001)) +
            QStringLiteral("::numeric and parrec.VlrPag<=") + m.Valor(QuantiaRelRec(superior)) +
            QStringLiteral("::numeric)"));
  }
  if (!f.codCob.isEmpty())
    m.Linha(QStringLiteral("AND parrec.CodCob = any(") + m.Lista(f.codCob) + QStringLiteral("::int[])"));
  if (f.semCobrador) m.Linha(QStringLiteral("AND (parrec.CodCob = 0 or parrec.CodCob is null)"));
}

bool SemRestricaoRelRec(const FiltrosRelRec& f, const ConsultaRelRec& c) {
  return DataEmBrancoRelRec(f.datIniVct) && DataEmBrancoRelRec(f.datIniPgt) && DataEmBrancoRelRec(f.datIniEmiBlo) &&
         f.codCli.isEmpty() && !ValidarData(f.datIniEmi) && !ValidarData(f.datIniLan) && f.obs.isEmpty() &&
         c.codCidAjustado.isEmpty() && ConverterReal(f.valIni) == 0;
}

}  // namespace

ConsultaRelRec MontarConsultaRelRec(const FiltrosRelRec& f) {
  ConsultaRelRec c;
  if (f.situacao == SituacaoRelRec::Nenhuma) {
    c.parar = true;
    return c;
  }
  MontagemRelRec m(c);
  ColunasRelRec(m, c, f);
  JuncoesRelRec(m, f);
  FiltrosInicioRelRec(m, f);
  if (!DatasObrigatoriasRelRec(m, c, f)) return c;
  FiltrosClienteRelRec(m, c, f);
  if (!DatasOpcionaisRelRec(m, c, f)) return c;
  FiltrosFimRelRec(m, c, f);
  c.perguntarDemora = f.situacao != SituacaoRelRec::AReceber && SemRestricaoRelRec(f, c);
  m.Linha(QStringLiteral("order by receber.codcli"));
  return c;
}

QString TextoLiteralRelRec(const ConsultaRelRec& c) {
  static const QRegularExpression nome(QStringLiteral(":p(\\d+)\\b"));
  QString texto = c.linhas.join(u'\n');
  QString saida;
  qsizetype ultimo = 0;
  for (auto it = nome.globalMatch(texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QVariant& v = c.valores.at(m.captured(1).toInt() - 1);
    const QString valor = v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString();
    saida += texto.mid(ultimo, m.capturedStart() - ultimo) + Conexao->EscaparLiteral(valor);
    ultimo = m.capturedEnd();
  }
  return saida + texto.mid(ultimo);
}

void PrepararConsultaRelRec(Consulta& q, const QStringList& linhas, const QVariantList& valores) {
  q.SQL = linhas;
  for (int i = 0; i < valores.size(); ++i) q.SetParam(QStringLiteral("p%1").arg(i + 1), valores[i]);
}

// A LIKE pattern that matches the text literally.
QString PadraoLikeRelRec(const QString& texto) {
  QString s = texto;
  s.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
  return s;
}
