#include "business/boletos.h"

#include <QStringList>
#include <cmath>
#include <optional>

#include "business/codigos_meu.h"
#include "business/sql_meu.h"
#include "foundation/datas/datas.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"

namespace {

long long InteiroBoleto(const QString& texto) {
  bool ok = false;
  const long long v = texto.toLongLong(&ok);
  if (!ok) throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto), texto);
  return v;
}

QString ComZerosBoleto(long long valor, int largura) {
  return QString::number(valor).rightJustified(largura, u'0');
}

int RestoPesosBoleto(const QString& digitos, const int* pesos) {
  int soma = 0;
  for (int i = 0; i < digitos.size(); ++i) soma += digitos.at(i).digitValue() * pesos[i];
  return soma % 11;
}

QString RegraBoleto38(const QString& numero) {
  static const int pesos[10] = {6, 7, 8, 9, 4, 5, 6, 7, 8, 9};
  long long n = InteiroBoleto(numero);
  QString r;
  do r = ComZerosBoleto(++n, 10);
  while (RestoPesosBoleto(r, pesos) == 10);
  if (r.startsWith(u'0')) r.remove(0, 1);
  if (r.startsWith(u'0')) r.remove(0, 1);
  return r;
}

QString RegraBoleto999(const QString& numero) {
  const QString r = numero.left(7) + ComZerosBoleto(InteiroBoleto(numero.mid(7, 7)) + 1, 7);
  int soma = 0;
  for (int i = 0; i < 7; ++i) soma += r.at(13 - i).digitValue() * (i + 2);
  const int resto = soma % 11;
  return r + QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString RegraBoleto1(const QString& numero) {
  const bool longo = numero.size() > 7;
  const QString parte = longo ? numero.right(7) : numero;
  const long long n = parte.toLongLong() + 1;   // text that is not a number reads 0
  return (longo ? numero.left(numero.size() - 7) : QString()) + ComZerosBoleto(n, longo ? 7 : numero.size());
}

void ErroProximoNumero(const EConvertError& e) {
  ExibirMensagem(QStringLiteral("Erro ao Gerar próximo número de boleto"), e.Mensagem(), 4, 1);
}

void AvisarCarteiraBoleto(const QString& carteira) {
  ExibirMensagem(QStringLiteral("Imprimir Boletos"),
                 QStringLiteral("Existe parcela com carteira(") + carteira +
                     QStringLiteral(") cadastrada diferente da que esta sendo gerando no momento, verifique os "
                                    "dados de cobrança da parcela"),
                 4, 1);
}

// Collection data without a wallet takes the run's wallet (the bank as
// distributor for wallet 11 of bank 104) and, unless its write-off
// instruction is "1", that wallet's protest instruction and days.
void PrepararCobrancaBoleto(TDataSet& cobranca, const QString& banco, const QString& conta,
                            const QString& carteira) {
  if (!cobranca.FieldByName(QStringLiteral("car"))->AsString().isEmpty()) return;
  cobranca.Edit();
  cobranca.FieldByName(QStringLiteral("car"))->SetAsString(carteira);
  if (carteira == QLatin1String("11") && banco == QLatin1String("104"))
    cobranca.FieldByName(QStringLiteral("disblo"))->SetAsString(QStringLiteral("Banco"));
  if (cobranca.FieldByName(QStringLiteral("bai"))->AsString() != QLatin1String("1")) {
    const ResultadoPg w = ExecutarMeu(
        QStringLiteral("select pro, diapro from carcobcc where codcc = $1 and car = $2 order by cod limit 1"),
        {conta.toLongLong(), carteira});
    if (w.Linhas() > 0) {
      if (!w.Nulo(0, 0)) cobranca.FieldByName(QStringLiteral("pro"))->SetAsInteger(InteiroEm(w, 0, 0));
      if (!w.Nulo(0, 1)) cobranca.FieldByName(QStringLiteral("diapro"))->SetAsInteger(InteiroEm(w, 0, 1));
    }
  }
  cobranca.Post();
}

}  // namespace

QString GerarProximoNumeroBoleto(const QString& banco, const QString& numero) {
  QString n = numero;
  QString prefixo;
  if ((banco == QLatin1String("748") || banco == QLatin1String("756")) && n.size() != 7) {
    prefixo = Relogio::Hoje().toString(QStringLiteral("yy"));
    n.remove(0, 2);
  }
  const QString cabeca = n.size() > 9 ? n.left(n.size() - 9) : QString();
  const QString contador = n.size() > 9 ? n.right(9) : n;
  return prefixo + cabeca + ComZerosBoleto(InteiroBoleto(contador) + 1, contador.size());
}

QString IncrementarNossoNumero(const QString& numero, int regra) {
  switch (regra) {
    case 38: return RegraBoleto38(numero);
    case 999: return RegraBoleto999(numero);
    case 1: return RegraBoleto1(numero);
    default: return QString();
  }
}

bool AtribuirNumeroBoleto(TDataSet& parcelas, TDataSet& cobranca, const QString& banco, const QString& conta,
                          const QString& carteira, bool avancar) {
  PrepararCobrancaBoleto(cobranca, banco, conta, carteira);
  if (!parcelas.FieldByName(QStringLiteral("numblo"))->AsString().isEmpty()) return true;
  const QString carteiraParcela = cobranca.FieldByName(QStringLiteral("car"))->AsString();
  std::optional<EConvertError> erroProximo;
  {
    TransacaoProcedimento transacao;
    // The instalment is locked before its wallet (the order the remittance
    // numbers in too): one numbered at another workstation since it was
    // fetched keeps that number, never overwritten by a second one, and the
    // wallet does not move.
    const ResultadoPg atual = ExecutarMeu(
        QStringLiteral("select coalesce(trim(numblo), '') from parrec where cod = $1 for update"),
        {parcelas.FieldByName(QStringLiteral("cod"))->AsString().toLongLong()});
    if (atual.Linhas() > 0 && !TextoEm(atual, 0, 0).isEmpty()) {
      transacao.Confirmar();
      parcelas.Refresh();
      return true;
    }
    // Another workstation numbering from this wallet waits.
    const ResultadoPg w = ExecutarMeu(
        QStringLiteral("select cod, pronumbol from carcobcc where codcc = $1 and car = $2 order by cod limit 1 "
                       "for update"),
        {conta.toLongLong(), carteiraParcela});
    if (w.Linhas() == 0) {
      transacao.Confirmar();
      AvisarCarteiraBoleto(carteiraParcela);
      return false;
    }
    const QString numero = TextoEm(w, 0, 1);
    parcelas.Edit();
    parcelas.FieldByName(QStringLiteral("numblo"))->SetAsString(numero);
    parcelas.FieldByName(QStringLiteral("datemiblo"))->SetAsDate(Relogio::Hoje());
    parcelas.Post();
    if (!numero.isEmpty() && avancar) {
      try {
        ExecutarMeu(QStringLiteral("update carcobcc set pronumbol = $2 where cod = $1"),
                    {InteiroEm(w, 0, 0), GerarProximoNumeroBoleto(banco, numero)});
      } catch (const EConvertError& e) {
        erroProximo = e;   // the instalment keeps its number; the wallet stays as it was
      }
    }
    transacao.Confirmar();
  }
  // The wallet could not move on: numbering more slips now would hand out
  // this same number again, so the caller stops here.
  if (erroProximo) {
    ErroProximoNumero(*erroProximo);
    return false;
  }
  return true;
}

namespace {

// A text[] literal: every element quoted, so any slip number reads back as
// it was.
QString ArrayTextoPgBoletos(const QStringList& textos) {
  QStringList l;
  for (QString t : textos) {
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('"'), QLatin1String("\\\""));
    l << QLatin1Char('"') + t + QLatin1Char('"');
  }
  return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The wallet step of PrepararCobrancaBoleto for every instalment at once,
// on the first collection row of each (the one the remittance reads).
void PrepararCobrancasBoleto(const QString& lista, const QString& banco, const QString& conta,
                             const QString& carteira) {
  ExecutarMeu(QStringLiteral("insert into dadcobrec (codparrec) select c from unnest($1::bigint[]) c"
                             " where not exists (select 1 from dadcobrec d where d.codparrec = c)"),
              {lista});
  ExecutarMeu(
      QStringLiteral(
          "update dadcobrec d set car = $2,"
          " disblo = case when $4 then 'Banco' else d.disblo end,"
          " pro = case when coalesce(d.bai, '') <> '1' and w.pro is not null then w.pro else d.pro end,"
          " diapro = case when coalesce(d.bai, '') <> '1' and w.diapro is not null then w.diapro else d.diapro end"
          " from (select 1) u left join lateral (select pro, diapro from carcobcc where codcc = $3 and car = $2"
          " order by cod limit 1) w on true"
          " where d.cod in (select distinct on (codparrec) cod from dadcobrec where codparrec = any($1::bigint[])"
          " order by codparrec, cod) and coalesce(d.car, '') = ''"),
      {lista, carteira, conta.toLongLong(), carteira == QLatin1String("11") && banco == QLatin1String("104")});
}

struct CarteiraBoletos {
  long long cod = 0;
  QString numero;
  bool avancou = false;
};

}  // namespace

bool AtribuirNumerosBoleto(const std::vector<long long>& parcelas, const QString& banco, const QString& conta,
                           const QString& carteira, std::map<long long, NumeroBoletoParcela>& saida) {
  saida.clear();
  if (parcelas.empty()) return true;
  const QString lista = ArrayCodigosMeu(QList<long long>(parcelas.begin(), parcelas.end()));
  std::optional<EConvertError> erroProximo;
  TransacaoProcedimento transacao;
  // The instalments are locked first (code order), then their collection
  // data and the wallets: a number another workstation gave one of them
  // meanwhile is read here as it is now and kept, not given again.
  ExecutarMeu(QStringLiteral("select cod from parrec where cod = any($1::bigint[]) order by cod for update"), {lista});
  PrepararCobrancasBoleto(lista, banco, conta, carteira);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select p.cod, coalesce(p.numblo, ''), coalesce(d.car, '') from unnest($1::bigint[]) c"
                     " join parrec p on p.cod = c left join lateral (select car from dadcobrec where codparrec = c"
                     " order by cod limit 1) d on true"),
      {lista});
  for (int i = 0; i < r.Linhas(); ++i) saida[r.Texto(i, 0).toLongLong()] = {TextoEm(r, i, 1), TextoEm(r, i, 2)};

  // Each wallet in need locked once, in the order the instalments meet it.
  std::map<QString, CarteiraBoletos> carteiras;
  std::vector<long long> numerar;
  for (long long c : parcelas) {
    const auto p = saida.find(c);
    if (p == saida.end() || !p->second.NumBlo.isEmpty()) continue;
    numerar.push_back(c);
    if (carteiras.count(p->second.Car)) continue;
    const ResultadoPg w = ExecutarMeu(
        QStringLiteral("select cod, pronumbol from carcobcc where codcc = $1 and car = $2 order by cod limit 1 "
                       "for update"),
        {conta.toLongLong(), p->second.Car});
    if (w.Linhas() == 0) {
      transacao.Confirmar();
      AvisarCarteiraBoleto(p->second.Car);
      return false;
    }
    carteiras[p->second.Car] = {TextoEm(w, 0, 0).toLongLong(), TextoEm(w, 0, 1)};
  }

  QList<long long> codigos;
  QStringList numeros;
  for (long long c : numerar) {
    NumeroBoletoParcela& p = saida[c];
    CarteiraBoletos& w = carteiras[p.Car];
    p.NumBlo = w.numero;
    codigos << c;
    numeros << w.numero;
    if (w.numero.isEmpty()) continue;
    try {
      w.numero = GerarProximoNumeroBoleto(banco, w.numero);
      w.avancou = true;
    } catch (const EConvertError& e) {
      erroProximo = e;
      break;
    }
  }
  if (!codigos.isEmpty())
    ExecutarMeu(QStringLiteral("update parrec p set numblo = v.n, datemiblo = $3 from unnest($1::bigint[],"
                               " $2::text[]) v(c, n) where p.cod = v.c"),
                {ArrayCodigosMeu(codigos), ArrayTextoPgBoletos(numeros),
                 Relogio::Hoje()});
  for (const auto& [car, w] : carteiras)
    if (w.avancou)
      ExecutarMeu(QStringLiteral("update carcobcc set pronumbol = $2 where cod = $1"), {w.cod, w.numero});
  transacao.Confirmar();
  if (erroProximo) {
    ErroProximoNumero(*erroProximo);
    return false;
  }
  return true;
}

QString CalcularPrazosVencimentos(QString datas, TDataSet* plano, const QDate& base) {
  if (plano) {
    if (!plano->Active()) return QString();
    for (plano->First(); !plano->Eof(); plano->Next())
      datas += (datas.isEmpty() ? QString() : QStringLiteral(";")) + plano->FieldByName(QStringLiteral("dat"))->AsString();
  }
  if (datas.isEmpty()) return QString();
  const QStringList pecas = datas.contains(QLatin1String("\r\n")) ? datas.split(QStringLiteral("\r\n"))
                            : datas.contains(u';')                 ? datas.split(u';')
                                                                   : QStringList{datas};
  QStringList prazos;
  for (const QString& peca : pecas) {
    const QDate data = ConverterData(peca);
    float dias = static_cast<float>(base.daysTo(data));
    if (data.day() == base.day()) dias = std::nearbyint(dias / 10.0f) * 10.0f;
    prazos << QString::number(static_cast<long long>(dias));
  }
  return prazos.join(u'/');
}
