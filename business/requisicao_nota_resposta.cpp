// The lines of the answer to an invoice request, in the order the readers
// expect: parties, the sale's summary or the document's header, products,
// items, the total left out, transport and volumes, instalments, discounts
// and the empty line.
#include <QHash>
#include <libpq-fe.h>

#include "business/quadro.h"
#include "business/requisicao_nota.h"
#include "business/requisicao_nota_partes.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "business/valor_campo.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"

QString RequisicaoNotaLida::Vetor() const {
  QStringList partes;
  for (long long c : codigos) partes << QString::number(c);
  return VetorPg(partes);
}

namespace {

const EspecieNota kEspeciesNota[] = {
    {EspecieNota::Requisicao, "REQMAT", "IteReqMa", "codreqmat", "Qua", "Val"},
    {EspecieNota::Consignacao, "VENCON", "IteVenCo", "codvencon", "Qua", "Val"},
    {EspecieNota::Transferencia, "TRANSFER", "IteTra", "CodTra", "Qua", "Val"},
    {EspecieNota::Entrada, "PEDENT", "ItePedEn", "codped", "Qua", "Val"},
    {EspecieNota::Devolucao, "DEVCOM", "IteDevCo", "codDevCom", "Qua", "Val"},
};
const char kMarcasNota[] = "*+$#@";
const EspecieNota kVendaNota{EspecieNota::Venda, "PEDSAI", "ItePedSa", "CodPed", "QuaVen", "ValVen"};

QString TextoCampoNota(const ResultadoPg& r, int linha, const char* campo) {
  const int c = PQfnumber(r.get(), campo);
  return c < 0 ? QString() : TextoValorCampo(r, linha, c);
}
long long InteiroCampoNota(const ResultadoPg& r, int linha, const char* campo) {
  const int c = PQfnumber(r.get(), campo);
  return c < 0 || r.Nulo(linha, c) ? 0 : r.Texto(linha, c).trimmed().toLongLong();
}
bool TemCampoNota(const ResultadoPg& r, const char* campo) { return PQfnumber(r.get(), campo) >= 0; }

QString SemQuebrasNota(QString t) {
  t.remove(u'\r');
  t.remove(u'\n');
  return t.left(100);
}

// One answer line: "tabela=" then field=value and a tab for every field.
QString LinhaNota(const QString& tabela, const ResultadoPg& r, int linha) {
  QString s = tabela + u'=';
  for (int c = 0; c < r.Colunas(); ++c) {
    const QString nome = QString::fromUtf8(PQfname(r.get(), c));
    if (nome.toUpper().contains(QLatin1String("OBS")))
      s += QStringLiteral("Obs=") + SemQuebrasNota(TextoValorCampo(r, linha, c)) + u'\t';
    else
      s += nome + u'=' + TextoValorCampo(r, linha, c) + u'\t';
  }
  return s;
}

// Every row of the statement, each as a line of tabela.
void LinhasConsultaNota(QStringList& out, const QString& tabela, const QString& sql, const QVariantList& valores) {
  const ResultadoPg r = ExecutarMeu(sql, valores);
  for (int i = 0; i < r.Linhas(); ++i) out << LinhaNota(tabela, r, i);
}

// The party, its city and its country: "cidade", "pais", then the party.
void ParteNota(QStringList& out, const QString& nomeParte, const QString& tabela, long long cod) {
  const ResultadoPg parte = ExecutarMeu(QStringLiteral("select * from %1 where cod = $1").arg(tabela), {cod});
  if (parte.Linhas() == 0) return;
  const ResultadoPg cidade =
      ExecutarMeu(QStringLiteral("select * from cidade where cod = $1"), {InteiroCampoNota(parte, 0, "codcid")});
  if (cidade.Linhas() > 0) {
    out << LinhaNota(QStringLiteral("cidade"), cidade, 0);
    LinhasConsultaNota(out, QStringLiteral("pais"), QStringLiteral("select * from pais where cod = $1"),
                       {InteiroCampoNota(cidade, 0, "codpai")});
  }
  out << LinhaNota(nomeParte, parte, 0);
}

void ClienteNota(QStringList& out, const ResultadoPg& cab, int primeiro, bool local) {
  if (!TemCampoNota(cab, "codcli")) {
    out << QStringLiteral("Cidade=") << QStringLiteral("Pais=") << QStringLiteral("Cliente=");
  } else if (local) {
    out << QStringLiteral("Cidade=") << QStringLiteral("Pais=")
        << QStringLiteral("Cliente=Cod=") + TextoCampoNota(cab, primeiro, "codcli");
  } else {
    ParteNota(out, QStringLiteral("cliente"), QStringLiteral("cliente"), InteiroCampoNota(cab, primeiro, "codcli"));
  }
}

long long FornecedorNota(const EspecieNota& e, const ResultadoPg& cab, int primeiro) {
  const char* centro = e.tipo == EspecieNota::Transferencia ? "codceldes"
                       : e.tipo == EspecieNota::Requisicao  ? "codcencus"
                                                             : nullptr;
  if (TemCampoNota(cab, "codfor")) return InteiroCampoNota(cab, primeiro, "codfor");
  if (!centro) return 0;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codfor from cencus where cod = $1"),
                                    {InteiroCampoNota(cab, primeiro, centro)});
  return r.Linhas() > 0 ? InteiroEm(r, 0, 0) : 0;
}

void FornecedorCabecalhoNota(QStringList& out, const EspecieNota& e, const ResultadoPg& cab, int primeiro,
                             bool local) {
  const long long fornecedor = FornecedorNota(e, cab, primeiro);
  if (fornecedor == 0)
    out << QStringLiteral("cidade=") << QStringLiteral("pais=") << QStringLiteral("forneced=");
  else if (local)
    out << QStringLiteral("cidade=") << QStringLiteral("pais=") << QStringLiteral("forneced=Cod=") + QString::number(fornecedor);
  else
    ParteNota(out, QStringLiteral("forneced"), QStringLiteral("forneced"), fornecedor);
  out << LinhaNota(e.cabecalho, cab, primeiro);
}

void ResumoVendaNota(QStringList& out, const RequisicaoNotaLida& p, const ResultadoPg& cab, bool local) {
  Decimal bruto, liquido;
  bool impressa = false;
  for (int i = 0; i < cab.Linhas(); ++i) {
    impressa = impressa || InteiroCampoNota(cab, i, "notfisimp") == 1;
    bruto += LerValorCampo(TextoCampoNota(cab, i, "valbru")).value_or(Decimal());
    liquido += LerValorCampo(TextoCampoNota(cab, i, "valliq")).value_or(Decimal());
  }
  if (impressa) {
    out << QStringLiteral("Pedsai=NOTA IMPRESSA");
    return;
  }
  out << QStringLiteral("PedSai=ValBru=") + TextoValorCampo(bruto) + QStringLiteral("\tValLiq=") +
             TextoValorCampo(liquido);
  if (!local) ExecutarMeu(QStringLiteral("update PedSai set NotFisImp = 1 where Cod = any($1::bigint[])"), {p.Vetor()});
}

QString ConsultaItensNota(const EspecieNota& e) {
  static const char* colunas[] = {"mercador.codbar", "mercador.codbar, mercador.codtam",
                                  "mercador.codbar, mercador.codpad, max(padmer.padmer)padmer",
                                  "mercador.codbar, mercador.codtam, mercador.codpad, max(padmer.padmer)padmer",
                                  "mercador.codbar, mercador.codtam, mercador.codpad"};
  static const char* grupos[] = {"group by mercador.codbar,", "group by mercador.codbar, mercador.codtam, ",
                                 "group by mercador.codbar, mercador.codpad, ",
                                 "group by mercador.codbar, mercador.codtam, mercador.codpad, "};
  const int g = AgrupamentoItensNota;
  const bool agrupa = g >= 0 && g <= 4;
  const QString& T = e.itens;
  QString sql = QStringLiteral("select ") + (agrupa ? QString::fromLatin1(colunas[g]) + u',' : QString());
  if (g == 4)
    sql += T + ".cod,(" + T + ".codmer) codmer,    (" + T + "." + e.quantidade + ") quaven, " + T + "." + e.valor +
           " valven,    (" + T + ".cod) coditepedsai";
  else
    sql += T + ".cod,Max(" + T + ".codmer) codmer, sum(" + T + "." + e.quantidade + ") quaven, " + T + "." +
           e.valor + " valven, Max(" + T + ".cod) coditepedsai";
  sql += QStringLiteral(", Max(mercador.codsecmer) codsecmer\nfrom ") + T +
         " left join mercador on mercador.cod        = " + T + ".codmer";
  if (g == 2 || g == 3) sql += QStringLiteral(" left join padmer on padmer.cod = mercador.codpad");
  sql += "\nwhere " + e.ligacao + " = any($1::bigint[])\n";
  if (agrupa && g < 4) sql += QString::fromLatin1(grupos[g]) + T + "." + e.valor + "," + T + ".cod";
  else if (!agrupa) sql += "group by " + T + "." + e.valor + "," + T + ".cod";
  const bool porCodigo = LerTabelaConfig(QStringLiteral("OrdCodNfe"), QStringLiteral("0")) != QLatin1String("0");
  sql += porCodigo || !agrupa ? "\norder by " + T + ".cod" : QStringLiteral("\norder by codbar");
  return sql;
}

void ProdutosNota(QStringList& out, const ResultadoPg& itens, bool local) {
  QHash<long long, int> linhaProduto;
  ResultadoPg produtos;
  if (!local) {
    QStringList cods;
    for (int i = 0; i < itens.Linhas(); ++i) cods << QString::number(InteiroCampoNota(itens, i, "codmer"));
    produtos = ExecutarMeu(QStringLiteral("select * from mercador where cod = any($1::bigint[])"),
                           {VetorPg(cods)});
    for (int i = 0; i < produtos.Linhas(); ++i) linhaProduto.insert(InteiroCampoNota(produtos, i, "cod"), i);
  }
  for (int i = 0; i < itens.Linhas(); ++i) {
    const long long codmer = InteiroCampoNota(itens, i, "codmer");
    if (local) out << QStringLiteral("mercador=") + TextoCampoNota(itens, i, "codmer");
    else if (linhaProduto.contains(codmer)) out << LinhaNota(QStringLiteral("mercador"), produtos, linhaProduto[codmer]);
  }
}

QHash<long long, QString> DescricoesItensNota(const ResultadoPg& itens) {
  QStringList cods;
  for (int i = 0; i < itens.Linhas(); ++i) cods << QString::number(InteiroCampoNota(itens, i, "coditepedsai"));
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coditepedsai, des from desips where coditepedsai = any($1::bigint[]) order by cod"),
      {VetorPg(cods)});
  QHash<long long, QString> d;
  for (int i = 0; i < r.Linhas(); ++i) {
    const long long c = InteiroEm(r, i, 0);
    if (!d.contains(c)) d.insert(c, SemQuebrasNota(TextoEm(r, i, 1)));
  }
  return d;
}

// The item lines of the note: for a sale only the items of the kind asked
// for (services or goods), returning what the others add up to; for an
// entry or a purchase return every item, with its taxes when kept.
Decimal ItensNota(QStringList& out, const RequisicaoNotaLida& p, const ResultadoPg& itens) {
  Decimal deixado;
  if (p.especie.Saida()) {
    const QHash<long long, QString> descricoes = DescricoesItensNota(itens);
    for (int i = 0; i < itens.Linhas(); ++i) {
      const bool servico =
          IndiceNoVetor(SecoesServico, static_cast<int>(SecoesServico.size()) - 1,
                        static_cast<int>(InteiroCampoNota(itens, i, "codsecmer"))) >= 0;
      if (servico != p.servico) {
        deixado += LerValorCampo(TextoCampoNota(itens, i, "quaven")).value_or(Decimal()) *
                   LerValorCampo(TextoCampoNota(itens, i, "valven")).value_or(Decimal());
        continue;
      }
      QString linha = LinhaNota(QStringLiteral("itepedsa"), itens, i);
      const auto d = descricoes.constFind(InteiroCampoNota(itens, i, "coditepedsai"));
      if (d != descricoes.cend()) linha += QStringLiteral("Des=") + *d + u'\t';
      out << linha;
    }
    return deixado;
  }
  const bool impostos = p.especie.tipo == EspecieNota::Entrada && RegCli.Cadastro[EmpresaAtual].NotaFiscal;
  for (int i = 0; i < itens.Linhas(); ++i) {
    out << LinhaNota(p.especie.tipo == EspecieNota::Entrada ? QStringLiteral("itepedEn") : QStringLiteral("IteDevCo"),
                     itens, i);
    if (impostos)
      LinhasConsultaNota(out, QStringLiteral("imppeden"),
                         QStringLiteral("select * from ImpPedEn where CodItePedEnt = $1 order by cod"),
                         {InteiroCampoNota(itens, i, "coditepedsai")});
  }
  return deixado;
}

void TransporteVendaNota(QStringList& out, long long primeiro) {
  const ResultadoPg t = ExecutarMeu(QStringLiteral("select * from trapedsa where codpedsai = $1"), {primeiro});
  if (t.Linhas() > 0) {
    out << LinhaNota(QStringLiteral("trapedsa"), t, 0);
    LinhasConsultaNota(out, QStringLiteral("Forneced"), QStringLiteral("select * from forneced where cod = $1"),
                       {InteiroCampoNota(t, 0, "codtra")});
  }
  LinhasConsultaNota(out, QStringLiteral("VolPedSa"),
                     QStringLiteral("select * from volpedsa where codpedsai = $1 order by cod"), {primeiro});
}

// The discounts and additions; a failure only leaves them out.
void DescontosVendaNota(QStringList& out, const RequisicaoNotaLida& p) {
  PontoSalvamento ponto;
  try {
    QStringList linhas;
    LinhasConsultaNota(linhas, QStringLiteral("DesAdi"),
                       QStringLiteral("select Des.CamNotFis NomDes, sum(val) Val from desrec\n"
                                      "left join Des on Des.cod = desrec.codmer\n"
                                      "where TipMov = 2\n"
                                      "and codmov = any($1::bigint[])\n"
                                      "group by Des.CamNotFis"),
                       {p.Vetor()});
    ponto.Confirmar();
    out << linhas;
  } catch (const std::exception&) {
  }
}

}  // namespace

RequisicaoNotaLida LerRequisicaoNota(const QString& linha) {
  RequisicaoNotaLida p;
  p.especie = kVendaNota;
  QString codigos = linha;
  int marca = -1;
  for (int i = 0; i < 5 && marca < 0; ++i)
    if (linha.contains(QLatin1Char(kMarcasNota[i]))) marca = i;
  if (marca >= 0) {
    p.especie = kEspeciesNota[marca];
    codigos = linha.mid(1, 1000);
  } else if (linha.startsWith(u'&')) {
    p.servico = true;
    codigos = linha.mid(1, 1000);
  }
  for (const QString& parte : codigos.split(u',')) {
    bool ok = false;
    const long long c = parte.trimmed().toLongLong(&ok);
    if (!ok) throw tMeuErroMeu(QStringLiteral("Requisição de nota inválida: ") + linha.left(100));
    p.codigos << c;
  }
  return p;
}

QStringList MontarRespostaNota(const RequisicaoNotaLida& p, bool local) {
  const EspecieNota& e = p.especie;
  QStringList out;
  const ResultadoPg cab =
      ExecutarMeu(QStringLiteral("select * from %1 where Cod = any($1::bigint[]) order by cod").arg(e.cabecalho),
                  {p.Vetor()});
  int primeiro = -1;
  for (int i = 0; i < cab.Linhas() && primeiro < 0; ++i)
    if (InteiroCampoNota(cab, i, "cod") == p.codigos.first()) primeiro = i;
  if (primeiro >= 0) {
    if (e.tipo == EspecieNota::Venda || e.tipo == EspecieNota::Consignacao) ClienteNota(out, cab, primeiro, local);
    if (e.tipo == EspecieNota::Venda) ResumoVendaNota(out, p, cab, local);
    else if (e.tipo == EspecieNota::Consignacao) out << QStringLiteral("PedSai=");
    else FornecedorCabecalhoNota(out, e, cab, primeiro, local);
    const ResultadoPg itens = ExecutarMeu(ConsultaItensNota(e), {p.Vetor()});
    ProdutosNota(out, itens, local);
    const Decimal deixado = ItensNota(out, p, itens);
    out << QStringLiteral("preser=Val=") + TextoValorCampo(deixado);
    if (e.tipo == EspecieNota::Venda) {
      TransporteVendaNota(out, p.codigos.first());
      if (deixado == Decimal())
        LinhasConsultaNota(out, QStringLiteral("ParPed"),
                           QStringLiteral("Select * from ParPed where CodPed = $1 and Tip='V' order by dat, cod"),
                           {p.codigos.first()});
      DescontosVendaNota(out, p);
    }
  }
  out << QString();
  return out;
}
