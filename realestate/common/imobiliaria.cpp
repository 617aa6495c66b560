#include "realestate/common/imobiliaria.h"

#include <QDate>
#include <cmath>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"

namespace {

// The short name of the first customer of a contract.
QString ClienteDoContratoImovel(int contrato) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select c.fan from concli k left join cliente c on c.cod = k.codcli "
                                                   "where k.codcon = $1 order by k.cod limit 1"),
                                    {contrato});
  return r.Linhas() ? TextoEm(r, 0, 0) : QString();
}

// The last pending proposal of the property with its first prospect.
QString PropostaDoImovel(int codImo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(p.sit, 0), (select t.fan from procli c left join preten t on t.cod = c.codcli "
                     "where c.codpro = p.cod order by c.cod limit 1) "
                     "from proposta p where p.codimo = $1 and p.datdes is null and coalesce(p.sit, 0) <> 1 "
                     "order by p.cod desc limit 1"),
      {codImo});
  if (r.Linhas() == 0) return QString();
  return (InteiroEm(r, 0, 0) == 6 ? QStringLiteral("Imóvel com reserva. Pretendente: ")
                                  : QStringLiteral("Imóvel com proposta. Pretendente: ")) +
         TextoEm(r, 0, 1);
}

struct ContratoImovel {
  int cod, tipo, ativo, terAut, codDis;
  QDate inclusao, distrato;
};

std::vector<ContratoImovel> ContratosDoImovel(int codImo) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select c.cod, coalesce(c.tipcon, 0), coalesce(c.ativo, 0), coalesce(c.teraut, 0), "
                     "coalesce(c.coddis, 0), to_char(c.datinc, 'YYYY-MM-DD'), to_char(d.dat, 'YYYY-MM-DD') "
                     "from contrato c left join distrato d on d.cod = c.coddis "
                     "where c.codimo = $1 order by c.datinc, c.cod"),
      {codImo});
  std::vector<ContratoImovel> contratos;
  for (int i = 0; i < r.Linhas(); ++i)
    contratos.push_back({InteiroEm(r, i, 0), InteiroEm(r, i, 1), InteiroEm(r, i, 2), InteiroEm(r, i, 3),
                         InteiroEm(r, i, 4), QDate::fromString(TextoEm(r, i, 5), Qt::ISODate),
                         QDate::fromString(TextoEm(r, i, 6), Qt::ISODate)});
  return contratos;
}

// The text a contract sets, empty for one that holds nothing.
QString TextoDoContratoImovel(const ContratoImovel& c) {
  const bool emVigor = c.terAut != 1 && c.codDis == 0;
  if ((c.tipo == 1 && c.ativo == 1) || c.tipo == 5 || c.tipo == 11) return QStringLiteral("Imóvel com contrato. Cliente: ");
  if (c.tipo == 41 && emVigor) return QStringLiteral("Imóvel com contrato Aditado. Cliente: ");
  if (c.tipo == 4 && emVigor) return QStringLiteral("Imóvel Locado. Cliente: ");
  return QString();
}

// The contracts read in order of inclusion: each one that holds the
// property says so; a rescission frees a sale or a proposal, never a rental.
QString SituacaoDosContratos(int codImo, int tipo, bool distratoMantem, QString texto) {
  const QDate inicioAno(Relogio::Hoje().year(), 1, 1);
  for (const ContratoImovel& c : ContratosDoImovel(codImo)) {
    if (tipo == 2 && c.inclusao.isValid() && c.inclusao >= inicioAno && c.tipo != 5) {
      texto.clear();
      continue;
    }
    const QString contrato = TextoDoContratoImovel(c);
    if (!contrato.isEmpty()) texto = contrato + ClienteDoContratoImovel(c.cod);
    if (distratoMantem || c.tipo != 2) continue;
    if (tipo == 2 && c.distrato.isValid() && c.distrato >= inicioAno) continue;
    const QString inicio = texto.mid(11, 8);
    if (inicio.contains(QLatin1String("proposta")) || inicio.contains(QLatin1String("contrato"))) texto.clear();
  }
  return texto;
}

// A property that charges administration is let only with its owner known.
bool SemProprietario(int codImo, const ResultadoPg& imovel) {
  if (DecimalEm(imovel, 0, 2) == Decimal() || InteiroEm(imovel, 0, 3) != 0) return false;
  return ExecutarMeu(QStringLiteral("select 1 from forimo where codimo = $1 limit 1"), {codImo}).Linhas() == 0;
}

}  // namespace

const QString TituloImovelSemProprietario = QStringLiteral("Imóvel sem proprietário");
const QString TextoImovelSemProprietario =
    QStringLiteral("Não pode fazer o contrato, por favor volte ao cadastro de imóveis -> locação  e "
                   "informe qual proprietário é dono deste imóvel");

tSitImo VerificarSituacaoImovel(int codImo, int tipo, bool distratoMantem) {
  tSitImo s;
  if (codImo <= 0) return s;
  const ResultadoPg imovel = ExecutarMeu(
      QStringLiteral("select coalesce(blo, 0), coalesce(cau, 0), coalesce(taxadm, 0), coalesce(tipadm, 0) "
                     "from imovel where cod = $1"),
      {codImo});
  if (imovel.Linhas() == 0) {
    s.disponivel = false;
    s.situacao = QStringLiteral("Não Encontrado");
    return s;
  }
  if (InteiroEm(imovel, 0, 0) == 1) s.situacao = QStringLiteral("Imóvel Bloqueado");
  else if (InteiroEm(imovel, 0, 1) == 1) s.situacao = QStringLiteral("Imóvel Caucionado");
  else s.situacao = SituacaoDosContratos(codImo, tipo, distratoMantem, PropostaDoImovel(codImo));
  s.disponivel = s.situacao.isEmpty();
  if (tipo != 1 || !s.disponivel) return s;
  if (SemProprietario(codImo, imovel)) {
    ExibirMensagem(TituloImovelSemProprietario, TextoImovelSemProprietario, 1, 1);
    s.disponivel = false;
    return s;
  }
  s.situacao = QStringLiteral("Imóvel disponível");
  return s;
}

namespace {
// The exact quotient rounded once to cents, halves away from zero: the
// four-place quotient rounded again to cents would turn 625,004958… into
// 625,01.
Decimal CentavosDaDivisao(Decimal valor, int quantidade) {
  const std::int64_t divisor = static_cast<std::int64_t>(quantidade) * (Decimal::Escala / 100);
  std::int64_t centavos = valor.Bruto() / divisor;
  const std::int64_t resto = valor.Bruto() % divisor;
  if (2 * (resto < 0 ? -resto : resto) >= divisor) centavos += valor.Bruto() < 0 ? -1 : 1;
  return Decimal::DeBruto(centavos * (Decimal::Escala / 100));
}
}  // namespace

Decimal CalcularValorParcela(int quantidade, const QString& plano, Decimal valor, Decimal taxa) {
  if (quantidade < 1) return valor;
  if (taxa == Decimal() || !plano.contains(QLatin1String("PRICE"))) return CentavosDaDivisao(valor, quantidade);
  // The closed form in extended precision from the exact amount and rate,
  // and its cents rounded once (halves away from zero).
  const long double i = static_cast<long double>(taxa.Bruto()) / Decimal::Escala / 100.0L;
  const long double montante = static_cast<long double>(valor.Bruto()) / Decimal::Escala;
  const long double fator = std::pow(1.0L + i, quantidade);
  const long double centavos = std::round(montante * i * fator / (fator - 1.0L) * 100.0L);
  return Decimal::DeBruto(static_cast<std::int64_t>(centavos) * (Decimal::Escala / 100));
}

Decimal TotalizarParcelasContrato(const PlanoContrato& contrato) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select trim(numpar), coalesce(valpar, 0) from parcon where codcon = $1 and tipdoc = 1 order by cod"),
      {contrato.cod});
  Decimal total;
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString numero = TextoEm(r, i, 0);
    const Decimal valor = DecimalEm(r, i, 1);
    total += numero.startsWith(u'E') || numero.startsWith(u'B') ? valor : Decimal(ConverterInteiro(numero)) * valor;
  }
  if (total != Decimal()) return total;
  return contrato.ValEnt * Decimal(contrato.NumEnt) + contrato.ValPre * Decimal(contrato.NumPre);
}

bool VerificarCodigosRepetidos(const QStringList& codigos, const QString& descricao) {
  bool unicos = true;
  for (int i = 0; i < codigos.size(); ++i)
    for (int j = i + 1; j < codigos.size(); ++j)
      if (ConverterInteiro(codigos[i]) == ConverterInteiro(codigos[j])) {
        ExibirMensagem(QStringLiteral("Existe duas vezes o mesmo ") + descricao,
                       QStringLiteral(" Verifique novamente o codigo= ") + codigos[i], 4, 1);
        unicos = false;
      }
  return unicos;
}

bool ExisteParcelaAbertaComBoleto(TDataSet& parcelas) {
  for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
    if (parcelas.FieldByName(QStringLiteral("pag"))->AsInteger() != 1 &&
        !parcelas.FieldByName(QStringLiteral("NumBlo"))->AsString().trimmed().isEmpty())
      return true;
  return false;
}

QString JuntarSeNaoVazio(const QString& prefixo, const QString& texto, const QString& sufixo) {
  return texto.isEmpty() ? QString() : prefixo + texto + sufixo;
}
