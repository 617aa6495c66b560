#include "finance/collection/casamento_retorno.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "business/sql_meu.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"

namespace {

const QString kColunasCasamento = QStringLiteral(
    "select parrec.cod, to_char(parrec.datven, 'DD/MM/YYYY'), coalesce(parrec.valblopro, 0), coalesce(parrec.pag, 0), "
    "to_char(parrec.datpag, 'DD/MM/YYYY'), parrec.vlrpag, to_char(parrec.datpro, 'DD/MM/YYYY'), parrec.numpar, "
    "cliente.fan, cliente.cgc, receber.codmov "
    "from parrec left join receber on receber.cod = parrec.codrec "
    "left join cliente on cliente.cod = receber.codcli ");

// Records matched per statement: the file's titles cost a bounded number
// of round trips, not one each.
constexpr int kLoteCasamento = 1000;

QDate DataCasamento(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna), QStringLiteral("dd/MM/yyyy"));
}

void AcrescentarNota(QString& obs, const QString& texto) {
  if (!obs.isEmpty() && !obs.endsWith(u'\n')) obs += u'\n';
  obs += texto;
}

bool CodigoNumerico(const QString& codigo, int& valor) {
  bool ok = false;
  valor = codigo.trimmed().toInt(&ok);
  return ok;
}

// An array literal whose empty optional elements are NULL; every other
// element quoted, so any slip number reads back as it was.
QString ArrayTextoCasamento(const std::vector<std::optional<QString>>& textos) {
  QStringList l;
  for (const std::optional<QString>& t : textos) {
    if (!t) {
      l << QStringLiteral("NULL");
      continue;
    }
    QString e = *t;
    e.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    e.replace(QLatin1Char('"'), QLatin1String("\\\""));
    l << QLatin1Char('"') + e + QLatin1Char('"');
  }
  return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The instalment each record of a batch belongs to: its slip number, or its
// code while that instalment has no slip number (or the code alone, by the
// setting).  Column 0 of the answer is the record's place in the batch
// (from 1); records that match nothing have no row.
ResultadoPg ConsultarParcelasRetorno(const std::vector<const RegistroRetorno*>& lote,
                                     const OpcoesCasamentoRetorno& o) {
  std::vector<std::optional<QString>> numeros, codigos, alternativos;
  for (const RegistroRetorno* r : lote) {
    int codigo = 0;
    numeros.emplace_back(r->NosNum);
    codigos.push_back(CodigoNumerico(r->CodParRec, codigo) ? std::optional<QString>(QString::number(codigo))
                                                           : std::nullopt);
    const bool alternativo = o.numeroAlternativo && (r->NosNum.startsWith(QLatin1String("0000000")) ||
                                                     r->NosNum.startsWith(QLatin1String("8000000")));
    alternativos.push_back(alternativo ? std::optional<QString>(QStringLiteral("90") + r->NosNum.mid(2)) : std::nullopt);
  }
  QVariantList valores{ArrayTextoCasamento(numeros), ArrayTextoCasamento(codigos), ArrayTextoCasamento(alternativos)};
  QString condicao = o.codigoPrimeiro
                         ? QStringLiteral("(k.cod is not null and parrec.cod = k.cod) or "
                                          "(k.cod is null and parrec.numblo = k.nn::bpchar)")
                         : QStringLiteral("parrec.numblo = k.nn::bpchar or (parrec.cod = k.cod and parrec.numblo is null)");
  condicao += QStringLiteral(" or parrec.numblo = k.alt::bpchar");
  QString sql = QStringLiteral("select k.i, m.* from unnest($1::text[], $2::bigint[], $3::text[]) with ordinality "
                               "k(nn, cod, alt, i) cross join lateral (") +
                kColunasCasamento + QStringLiteral("where (") + condicao + u')';
  if (o.soEmpresa) {
    valores << o.codCatConta;
    sql += QStringLiteral(" and receber.codcat = $4");
  }
  return ExecutarMeu(sql + QStringLiteral(" order by parrec.cod limit 1) m order by k.i"), valores);
}

// The text after a label of a slip change note, after its ":" and up to the
// end of that line.
QString ValorNotaBloAlt(const QString& obs, const QString& rotulo) {
  const qsizetype i = obs.indexOf(rotulo);
  if (i < 0) return {};
  const qsizetype dois = obs.indexOf(u':', i + rotulo.size());
  if (dois < 0) return {};
  qsizetype fim = obs.indexOf(u'\n', dois);
  if (fim < 0) fim = obs.size();
  return obs.mid(dois + 1, fim - dois - 1).trimmed();
}

// A slip number that matches nothing: the change log tells which instalment
// the slip was; when exactly one entry names an instalment still without a
// slip number and of that value, it takes this number.  True when stored.
bool NotasERecuperacaoBloAlt(LinhaRetorno& l) {
  const ResultadoPg b = ExecutarMeu(
      QStringLiteral("select to_char(datalt, 'DD/MM/YYYY'), obs from bloalt where numblo = $1 order by cod"), {l.NosNum});
  for (int i = 0; i < b.Linhas(); ++i)
    AcrescentarNota(l.Obs, QStringLiteral("Dt Alteração: ") + TextoEm(b, i, 0) + u'\n' + TextoEm(b, i, 1));
  if (b.Linhas() != 1) return false;
  const QString obs = TextoEm(b, 0, 1);
  int receber = 0;
  if (!CodigoNumerico(ValorNotaBloAlt(obs, QStringLiteral("Cód Receber")), receber)) return false;
  const QDate vencimento =
      QDate::fromString(ValorNotaBloAlt(obs, QStringLiteral("Vcto Parcela")), QStringLiteral("dd/MM/yyyy"));
  if (!vencimento.isValid()) return false;
  const Decimal valor = ConverterMoeda(ValorNotaBloAlt(obs, QStringLiteral("Vlr Parcela")));
  const ResultadoPg p = ExecutarMeu(
      QStringLiteral("select cod, vlrpag, coalesce(trim(numblo), '') from parrec where codrec = $1 and datven = $2 "
                     "order by cod limit 1"),
      {receber, vencimento});
  if (p.Linhas() == 0 || DecimalEm(p, 0, 1) != valor || !TextoEm(p, 0, 2).isEmpty()) return false;
  ExecutarMeu(QStringLiteral("update parrec set numblo = $1 where cod = $2 and (numblo is null or trim(numblo) = '')"),
              {l.NosNum, InteiroEm(p, 0, 0)});
  return true;
}

void MarcarNaoEncontrada(LinhaRetorno& l, bool& reler) {
  l.Sit = QStringLiteral("E");
  l.DesSit = QStringLiteral("Não Encontrada");
  int numero = 0;
  if (l.Cli.size() >= 5 && CodigoNumerico(l.Cli.left(5), numero)) l.Cli.clear();
  l.CodParRec = 0;
  if (NotasERecuperacaoBloAlt(l)) reler = true;
}

void MarcarJaPaga(LinhaRetorno& l, const QDate& datPag) {
  if (l.DatRec.isValid() && l.DatRec != datPag && l.DatLanCc != datPag) {
    l.Sit = QStringLiteral("E");
    l.DesSit = QStringLiteral("Quitada com Data Diferente");
    AcrescentarNota(l.Obs, QStringLiteral("Essa conta já está quitada com a data ") +
                               datPag.toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral(" que é diferente da data do retorno"));
  } else {
    l.Sit = QStringLiteral("O");
    l.DesSit = QStringLiteral("Recebida");
    AcrescentarNota(l.Obs, QStringLiteral("Essa conta já está recebida."));
  }
}

QString ImovelDoContrato(int contrato) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select imovel.desimo from contrato join imovel on imovel.cod = contrato.codimo "
                     "where contrato.cod = $1"),
      {contrato});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

// Row i of the batch's answer; its columns follow the record's place.
void MarcarEncontrada(LinhaRetorno& l, const RegistroRetorno& reg, const ResultadoPg& p, int i,
                      const OpcoesCasamentoRetorno& o) {
  l.CodParRec = InteiroEm(p, i, 1);
  l.NumPar = TextoEm(p, i, 8);
  l.Cli = TextoEm(p, i, 9);
  int codigo = 0;
  if (CodigoNumerico(reg.CodParRec, codigo) && codigo != l.CodParRec)
    AcrescentarNota(l.Obs, QStringLiteral("Existe uma configuração incorreta de retorno (CodParRec), isso não irá "
                                          "impedir de trabalhar, mas dará essa mensagem"));
  if ((l.SerCodMov == QLatin1String("06") || l.SerCodMov == QLatin1String("08")) && DecimalEm(p, i, 3) > Decimal())
    l.ValBloPro = l.ValOri;
  l.Cgc = CgcRetorno(TextoEm(p, i, 10));
  const QDate prorrogada = DataCasamento(p, i, 7);
  l.DatVen = prorrogada.isValid() ? prorrogada : DataCasamento(p, i, 2);
  if (InteiroEm(p, i, 4) == 1) MarcarJaPaga(l, DataCasamento(p, i, 5));
  if (o.imobiliario && !p.Nulo(i, 11)) l.DesImo = ImovelDoContrato(InteiroEm(p, i, 11)).left(26);
}

LinhaRetorno LinhaDoRegistro(const RegistroRetorno& r) {
  LinhaRetorno l;
  l.SerCodMov = r.SerCodMov;
  l.Cli = r.Cli;
  l.Cgc = r.Cgc;
  l.ValOri = r.ValOri;
  l.ValPag = r.ValPag;
  l.DatVen = r.DatVen;
  l.DatRec = r.DatRec;
  l.DatLanCc = r.DatLanCc;
  l.ValCus = r.ValCus;
  l.NosNum = r.NosNum;
  l.ValLiq = r.ValLiq;
  CodigoNumerico(r.CodParRec, l.CodParRec);
  l.Obs = r.Obs;
  if (r.SerCodMov == QLatin1String("02")) {
    l.Sit = QStringLiteral("O");
    l.DesSit = QStringLiteral("Banco aceitou a remessa");
  } else if (r.SerCodMov == QLatin1String("03")) {
    l.Sit = QStringLiteral("E");
    l.DesSit = QStringLiteral("Banco rejeitou a remessa");
  }
  return l;
}

}  // namespace

QString CgcRetorno(const QString& cadastro) {
  QString s = cadastro.trimmed();
  s.remove(u'.').remove(u'-').remove(u'/');
  return s.rightJustified(15, u'0');
}

ContaRetorno EncontrarConta(const CabecalhoRetorno& c) {
  ContaRetorno conta;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codcat, 0) from cc where codban = $1 and trim(age) = $2 and trim(cc) = $3 "
                     "order by cod limit 1"),
      {c.Banco.toInt(), c.Agencia, c.Conta});
  if (r.Linhas() == 0) {
    const ResultadoPg w = ExecutarMeu(
        QStringLiteral("select cc.cod, coalesce(cc.codcat, 0), carcobcc.codcc from carcobcc "
                       "left join cc on cc.cod = carcobcc.codcc "
                       // Banks fill the code with zeros on the left where the wallet keeps it bare.
                       "where ltrim(trim(carcobcc.ced), '0') = ltrim(trim($1), '0') order by carcobcc.cod limit 1"),
        {c.Cedente});
    if (w.Linhas() == 0) {
      conta.situacao = ContaRetorno::Situacao::SemCedente;
      return conta;
    }
    if (w.Nulo(0, 0)) return conta;
    conta.cod = InteiroEm(w, 0, 0);
    conta.codCat = InteiroEm(w, 0, 1);
  } else {
    conta.cod = InteiroEm(r, 0, 0);
    conta.codCat = InteiroEm(r, 0, 1);
  }
  conta.situacao = ContaRetorno::Situacao::Encontrada;
  return conta;
}

OpcoesCasamentoRetorno OpcoesCasamentoAtuais(const ContaRetorno& conta) {
  OpcoesCasamentoRetorno o;
  o.codigoPrimeiro = OpcoesReceber.RetornoCodigoPrimeiro;
  o.numeroAlternativo = OpcoesReceber.RetornoNumeroAlternativo;
  o.soEmpresa = OpcoesReceber.RetornoSoEmpresa;
  o.codCatConta = conta.codCat;
  o.imobiliario = UsaImobiliaria;
  return o;
}

std::vector<LinhaRetorno> CasarRegistrosRetorno(const std::vector<RegistroRetorno>& registros,
                                                const OpcoesCasamentoRetorno& opcoes, bool& relerArquivo) {
  relerArquivo = false;
  std::vector<LinhaRetorno> linhas;
  linhas.reserve(registros.size());
  for (const RegistroRetorno& reg : registros) linhas.push_back(LinhaDoRegistro(reg));
  // The records with something to match by, in batches.
  std::vector<size_t> procurados;
  for (size_t i = 0; i < registros.size(); ++i)
    if (!registros[i].NosNum.isEmpty() || !registros[i].CodParRec.isEmpty()) procurados.push_back(i);
  for (size_t inicio = 0; inicio < procurados.size(); inicio += kLoteCasamento) {
    const size_t fim = std::min(procurados.size(), inicio + kLoteCasamento);
    std::vector<const RegistroRetorno*> lote;
    for (size_t j = inicio; j < fim; ++j) lote.push_back(&registros[procurados[j]]);
    const ResultadoPg p = ConsultarParcelasRetorno(lote, opcoes);
    std::vector<int> linhaDaResposta(lote.size(), -1);
    for (int r = 0; r < p.Linhas(); ++r) linhaDaResposta[InteiroEm(p, r, 0) - 1] = r;
    for (size_t j = inicio; j < fim; ++j) {
      const size_t k = procurados[j];
      const int r = linhaDaResposta[j - inicio];
      if (r < 0)
        MarcarNaoEncontrada(linhas[k], relerArquivo);
      else
        MarcarEncontrada(linhas[k], registros[k], p, r, opcoes);
    }
  }
  return linhas;
}
