#include "finance/collection/casamento_retorno.h"

#include <QRegularExpression>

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

QDate DataCasamento(const ResultadoPg& r, int coluna) {
  return QDate::fromString(TextoEm(r, 0, coluna), QStringLiteral("dd/MM/yyyy"));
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

// The instalment a record belongs to: its slip number, or its code while
// that instalment has no slip number (or the code alone, by the setting).
ResultadoPg ConsultarParcelaRetorno(const RegistroRetorno& r, const OpcoesCasamentoRetorno& o) {
  QVariantList valores;
  const auto valor = [&valores](const QVariant& v) {
    valores << v;
    return QStringLiteral("$%1").arg(valores.size());
  };
  int codigo = 0;
  const bool numerico = CodigoNumerico(r.CodParRec, codigo);
  QString condicao;
  if (o.codigoPrimeiro)
    condicao = numerico ? QStringLiteral("parrec.cod = ") + valor(codigo) : QStringLiteral("parrec.numblo = ") + valor(r.NosNum);
  else {
    condicao = QStringLiteral("parrec.numblo = ") + valor(r.NosNum);
    if (numerico) condicao += QStringLiteral(" or (parrec.cod = ") + valor(codigo) + QStringLiteral(" and parrec.numblo is null)");
  }
  if (o.numeroAlternativo &&
      (r.NosNum.startsWith(QLatin1String("0000000")) || r.NosNum.startsWith(QLatin1String("8000000"))))
    condicao += QStringLiteral(" or parrec.numblo = ") + valor(QStringLiteral("90") + r.NosNum.mid(2));
  QString sql = kColunasCasamento + QStringLiteral("where (") + condicao + u')';
  if (o.soEmpresa) sql += QStringLiteral(" and receber.codcat = ") + valor(o.codCatConta);
  return ExecutarMeu(sql + QStringLiteral(" order by parrec.cod limit 1"), valores);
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

void MarcarEncontrada(LinhaRetorno& l, const RegistroRetorno& reg, const ResultadoPg& p,
                      const OpcoesCasamentoRetorno& o) {
  l.CodParRec = InteiroEm(p, 0, 0);
  l.NumPar = TextoEm(p, 0, 7);
  l.Cli = TextoEm(p, 0, 8);
  int codigo = 0;
  if (CodigoNumerico(reg.CodParRec, codigo) && codigo != l.CodParRec)
    AcrescentarNota(l.Obs, QStringLiteral("Existe uma configuração incorreta de retorno (CodParRec), isso não irá "
                                          "impedir de trabalhar, mas dará essa mensagem"));
  if ((l.SerCodMov == QLatin1String("06") || l.SerCodMov == QLatin1String("08")) && DecimalEm(p, 0, 2) > Decimal())
    l.ValBloPro = l.ValOri;
  l.Cgc = CgcRetorno(TextoEm(p, 0, 9));
  const QDate prorrogada = DataCasamento(p, 6);
  l.DatVen = prorrogada.isValid() ? prorrogada : DataCasamento(p, 1);
  if (InteiroEm(p, 0, 3) == 1) MarcarJaPaga(l, DataCasamento(p, 4));
  if (o.imobiliario && !p.Nulo(0, 10)) l.DesImo = ImovelDoContrato(InteiroEm(p, 0, 10)).left(26);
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
                       "left join cc on cc.cod = carcobcc.codcc where trim(carcobcc.ced) = $1 order by carcobcc.cod limit 1"),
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
  for (const RegistroRetorno& reg : registros) {
    LinhaRetorno l = LinhaDoRegistro(reg);
    if (!reg.NosNum.isEmpty() || !reg.CodParRec.isEmpty()) {
      const ResultadoPg p = ConsultarParcelaRetorno(reg, opcoes);
      if (p.Linhas() == 0)
        MarcarNaoEncontrada(l, relerArquivo);
      else
        MarcarEncontrada(l, reg, p, opcoes);
    }
    linhas.push_back(std::move(l));
  }
  return linhas;
}
