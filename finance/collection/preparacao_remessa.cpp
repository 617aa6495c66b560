#include "finance/collection/preparacao_remessa.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

#include "business/boletos.h"
#include "business/sql_meu.h"
#include "finance/collection/descricao_contrato.h"
#include "finance/collection/eventos_remessa.h"
#include "finance/collection/grupos_parcela_remessa.h"
#include "foundation/db/conexao.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "foundation/texto/numeros.h"

namespace {

const QString kErroPreparacao = QStringLiteral("Erro ao gerar remessa");

// Columns of the selection, by position.
enum ColunaPreparacao {
  cpCodCli, cpCodParRec, cpCgc, cpRaz, cpFan, cpRua, cpBai, cpCep, cpCodCid, cpCid, cpUf,
  cpNumPar, cpVlrPag, cpDatVen, cpNumBlo, cpDatPro, cpValBloPro, cpCodRec,
  cpCar, cpDisBlo, cpBai2, cpPro, cpDiaPro, cpDiaBai, cpTaxMenJur, cpTaxMul, cpEmiBlo, cpCodMovRem,
  cpDatEmi, cpCodMov, cpDoc, cpTipCodMov, cpCodPed,
  // real estate only: the property's address and description
  cpImoRua, cpImoCom, cpImoCep, cpImoCodCid, cpImoCid, cpImoUf, cpDesImo,
};

QString SelecaoPreparacao(bool imobiliaria, bool imovel) {
  QString sql = QStringLiteral(
      "select cliente.cod, parrec.cod, cliente.cgc, cliente.raz, cliente.fan, cliente.rua, cliente.bai, "
      "cliente.cep, cliente.codcid, cidade.cid, cidade.uf, parrec.numpar, parrec.vlrpag, parrec.datven, "
      "parrec.numblo, parrec.datpro, parrec.valblopro, parrec.codrec, "
      "cob.car, cob.disblo, cob.bai, cob.pro, cob.diapro, cob.diabai, cob.taxmenjur, cob.taxmul, cob.emiblo, "
      "cob.codmovrem, receber.datemi, receber.codmov, receber.doc, receber.tipcodmov, receber.codped");
  if (imovel)
    sql += QStringLiteral(", imovel.rua, imovel.com, imovel.cep, imovel.codcid, cidimo.cid, cidimo.uf, "
                          "imovel.desimo");
  sql += QStringLiteral(
      " from parrec left join receber on receber.cod = parrec.codrec"
      " left join cliente on cliente.cod = receber.codcli"
      " left join cidade on cidade.cod = cliente.codcid"
      " left join lateral (select * from dadcobrec d where d.codparrec = parrec.cod order by d.cod limit 1) cob"
      " on true");
  if (imovel)
    sql += QStringLiteral(
        " left join contrato on contrato.cod = receber.codmov"
        " left join imovel on imovel.cod = contrato.codimo"
        " left join cidade cidimo on cidimo.cod = imovel.codcid");
  Q_UNUSED(imobiliaria);
  sql += QStringLiteral(" where coalesce(parrec.pag, 0) = 0 and parrec.cod = any($1::bigint[])"
                        " order by parrec.datven, parrec.cod");
  return sql;
}

QString ListaCodigosRemessaPg(const std::vector<long long>& codigos) {
  QStringList l;
  for (long long c : codigos) l << QString::number(c);
  return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

bool VazioPreparacao(const ResultadoPg& r, int i, int c) { return r.Nulo(i, c) || TextoEm(r, i, c).trimmed().isEmpty(); }

// The customer (or rented property) lacks what a slip needs.
bool DadosIncompletosRemessa(const ResultadoPg& r, int i, bool imobiliaria) {
  if (imobiliaria && InteiroEm(r, i, cpTipCodMov) == 102)
    return VazioPreparacao(r, i, cpCgc) || VazioPreparacao(r, i, cpImoCodCid) || VazioPreparacao(r, i, cpImoCom) || VazioPreparacao(r, i, cpImoRua) ||
           VazioPreparacao(r, i, cpImoCep);
  return VazioPreparacao(r, i, cpCgc) || VazioPreparacao(r, i, cpCodCid) || VazioPreparacao(r, i, cpBai) || VazioPreparacao(r, i, cpRua) ||
         VazioPreparacao(r, i, cpCep);
}

void AvisarDadosIncompletos(const std::set<QString>& clientes) {
  QString texto = QStringLiteral("Cod.  Cliente \r");
  for (const QString& c : clientes) texto += c + QLatin1Char('\r');
  texto += QStringLiteral("\restão com dados incompletos.|Confira os dados:|Cgc, Endereço, Bairro, Cidade e Cep");
  ExibirMensagem(kErroPreparacao, texto, 4, 1);
}

bool NumeraPeloBancoRemessa(const QString& banco, const QString& car, const QString& var) {
  return (banco == QLatin1String("748") && car == QLatin1String("01")) ||
         (banco == QLatin1String("341") && car == QLatin1String("112")) ||
         (banco == QLatin1String("104") && car == QLatin1String("11")) ||
         (banco == QLatin1String("1") && car == QLatin1String("11")) ||
         (banco == QLatin1String("756") && car == QLatin1String("9") && var == QLatin1String("1"));
}

CobrancaRemessa CobrancaDaLinhaRemessa(const ResultadoPg& r, int i) {
  CobrancaRemessa c;
  c.Car = TextoEm(r, i, cpCar);
  c.DisBlo = TextoEm(r, i, cpDisBlo);
  c.Bai = TextoEm(r, i, cpBai2);
  c.Pro = TextoEm(r, i, cpPro);
  c.DiaPro = TextoEm(r, i, cpDiaPro);
  c.DiaBai = TextoEm(r, i, cpDiaBai);
  c.TaxMenJur = TextoEm(r, i, cpTaxMenJur);
  c.TaxMul = TextoEm(r, i, cpTaxMul);
  c.EmiBlo = TextoEm(r, i, cpEmiBlo);
  c.CodMovRem = TextoEm(r, i, cpCodMovRem);
  return c;
}

QDate DataPreparacao(const ResultadoPg& r, int i, int c) {
  return r.Nulo(i, c) ? QDate() : QDate::fromString(r.Texto(i, c), Qt::ISODate);
}

TituloRemessa TituloDaLinhaRemessa(const ResultadoPg& r, int i, bool imobiliaria, bool imovel) {
  TituloRemessa t;
  t.CodCli = InteiroEm(r, i, cpCodCli);
  t.CodParRec = InteiroEm(r, i, cpCodParRec);
  t.Raz = TextoEm(r, i, cpRaz);
  t.Fan = TextoEm(r, i, cpFan);
  t.Cgc = SomenteLetrasNumeros(TextoEm(r, i, cpCgc));
  t.Pes = t.Cgc.size() < 12 ? 1 : 2;
  const bool aluguel = imobiliaria && InteiroEm(r, i, cpTipCodMov) == 102;
  t.Rua = TextoEm(r, i, aluguel ? cpImoRua : cpRua);
  t.Bai = TextoEm(r, i, aluguel ? cpImoCom : cpBai);
  t.Cep = TextoEm(r, i, aluguel ? cpImoCep : cpCep);
  t.CodCid = InteiroEm(r, i, aluguel ? cpImoCodCid : cpCodCid);
  t.Cid = TextoEm(r, i, aluguel ? cpImoCid : cpCid);
  t.Uf = TextoEm(r, i, aluguel ? cpImoUf : cpUf);
  const QDate pro = DataPreparacao(r, i, cpDatPro);
  t.DatVen = pro.isValid() ? pro : DataPreparacao(r, i, cpDatVen);
  const Decimal blo = DecimalEm(r, i, cpValBloPro);
  t.VlrPag = blo > Decimal() ? blo : DecimalEm(r, i, cpVlrPag);
  t.DatEmi = DataPreparacao(r, i, cpDatEmi);
  t.Doc = TextoEm(r, i, cpDoc);
  t.NumPar = TextoEm(r, i, cpNumPar);
  t.NumBlo = TextoEm(r, i, cpNumBlo);
  t.Cobranca = CobrancaDaLinhaRemessa(r, i);
  t.CodMov = InteiroEm(r, i, cpCodMov);
  if (imovel) {
    t.DesImo = TextoEm(r, i, cpDesImo);
    t.Imovel = {TextoEm(r, i, cpImoRua), TextoEm(r, i, cpImoCom), TextoEm(r, i, cpImoCep), TextoEm(r, i, cpImoCid),
                TextoEm(r, i, cpImoUf)};
  }
  t.Parcelas = {t.CodParRec};
  return t;
}

// The invoice numbers of the orders of the rows, read at once: order -> number.
std::map<long long, QString> NotasFiscaisRemessa(const ResultadoPg& q) {
  std::vector<long long> pedidos;
  for (int i = 0; i < q.Linhas(); ++i)
    if (!VazioPreparacao(q, i, cpCodPed)) pedidos.push_back(InteiroEm(q, i, cpCodPed));
  std::map<long long, QString> notas;
  if (pedidos.empty()) return notas;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select distinct on (notfismov.codmov) notfismov.codmov, notfis.cod from notfismov"
                     " join notfis on notfis.c = notfismov.cnotfis"
                     " where notfismov.codtipmov = 2 and notfismov.codmov = any($1::bigint[])"
                     " order by notfismov.codmov, notfismov.cod"),
      {ListaCodigosRemessaPg(pedidos)});
  for (int i = 0; i < r.Linhas(); ++i) notas[InteiroEm(r, i, 0)] = TextoEm(r, i, 1);
  return notas;
}

// The contract texts of the rows that come from a contract, read at once:
// row -> text.
std::map<int, QString> TextosContratoRemessa(const ResultadoPg& q) {
  std::vector<int> linhas;
  std::vector<ParcelaContrato> pedidos;
  for (int i = 0; i < q.Linhas(); ++i) {
    if (VazioPreparacao(q, i, cpCodMov)) continue;
    linhas.push_back(i);
    pedidos.push_back({InteiroEm(q, i, cpCodRec), TextoEm(q, i, cpNumPar), InteiroEm(q, i, cpCodMov)});
  }
  const std::vector<QString> textos = DescricoesParcelasContrato(pedidos);
  std::map<int, QString> porLinha;
  for (std::size_t k = 0; k < linhas.size(); ++k) porLinha[linhas[k]] = textos[k];
  return porLinha;
}

// The instalments the numbering sees, in the order of the rows: all but
// those that join a slip already listed under the same number.
std::vector<long long> ParcelasANumerarRemessa(const ResultadoPg& q) {
  std::vector<long long> parcelas;
  std::set<QString> vistos;
  for (int i = 0; i < q.Linhas(); ++i) {
    const QString numero = TextoEm(q, i, cpNumBlo);
    if (!numero.isEmpty() && !vistos.insert(numero).second) continue;
    parcelas.push_back(InteiroEm(q, i, cpCodParRec));
  }
  return parcelas;
}

// Bank 104 outside modality 4 writes the form's wallet for a slip of
// positive value whose instalment has none, so the wallet is kept with the
// instalment's collection data (made when missing) as the file is prepared.
void GuardarCarteira104Remessa(const PedidoPreparacaoRemessa& pedido, std::vector<TituloRemessa>& titulos) {
  if (pedido.CodBan.trimmed() != QLatin1String("104") || ConverterInteiro(pedido.ModSer) == 4 ||
      pedido.Car.trimmed().isEmpty())
    return;
  std::vector<long long> codigos;
  for (TituloRemessa& t : titulos) {
    if (!t.Cobranca.Car.isEmpty() || t.VlrPag <= Decimal()) continue;
    codigos.push_back(t.CodParRec);
    t.Cobranca.Car = pedido.Car.trimmed();
    if (pedido.CodCcCor.trimmed().isEmpty()) t.Car = t.Cobranca.Car;
  }
  if (codigos.empty()) return;
  const QString lista = ListaCodigosRemessaPg(codigos);
  TransacaoGuarda transacao;
  ExecutarMeu(QStringLiteral("update dadcobrec set car = $2 where codparrec = any($1::bigint[]) "
                             "and coalesce(trim(car), '') = ''"),
              {lista, pedido.Car.trimmed()});
  ExecutarMeu(QStringLiteral("insert into dadcobrec (codparrec, car) select c, $2 from unnest($1::bigint[]) c "
                             "where not exists (select 1 from dadcobrec d where d.codparrec = c)"),
              {lista, pedido.Car.trimmed()});
  transacao.Confirmar();
}

}  // namespace

bool LerCodigosRemessa(const QString& lista, std::vector<long long>& codigos) {
  codigos.clear();
  QString l = lista;
  l.replace(QLatin1Char('|'), QLatin1Char(','));
  for (const QString& parte : l.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (parte.trimmed().isEmpty()) continue;
    bool ok = false;
    const long long c = parte.trimmed().toLongLong(&ok);
    if (!ok) return false;
    codigos.push_back(c);
  }
  return true;
}

bool PreparaRemessa(const PedidoPreparacaoRemessa& pedido, PreparacaoRemessa& saida) {
  saida = {};
  std::vector<long long> codigos;
  if (!LerCodigosRemessa(pedido.CodParRec, codigos)) {
    ExibirMensagem(kErroPreparacao, QStringLiteral("Lista de parcelas inválida: ") + pedido.CodParRec, 4, 1);
    return false;
  }
  if (codigos.empty()) {
    ExibirMensagem(kErroPreparacao, QStringLiteral("Nenhuma parcela informada"), 4, 1);
    return false;
  }
  QStringList lista;
  for (long long c : codigos) lista << QString::number(c);
  saida.CodParRec = lista.join(QLatin1Char(','));

  const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool imobiliaria = empresa.Imobiliaria;
  const bool modulo = empresa.Imobiliario();
  const ResultadoPg q = ExecutarMeu(SelecaoPreparacao(imobiliaria, modulo), {ListaCodigosRemessaPg(codigos)});

  // The wallet and account the numbers come from.
  QString carteira = pedido.Car, conta = pedido.CodCc;
  if (!pedido.CodCcCor.trimmed().isEmpty()) {
    conta = pedido.CodCcCor.trimmed();
    const ResultadoPg w =
        ExecutarMeu(QStringLiteral("select car from carcobcc where codcc = $1 order by cod limit 1"),
                    {conta.toLongLong()});
    carteira = w.Linhas() > 0 ? TextoEm(w, 0, 0) : QString();
  }

  bool resultado = true;
  std::set<QString> incompletos;
  for (int i = 0; i < q.Linhas(); ++i)
    if (DadosIncompletosRemessa(q, i, imobiliaria))
      incompletos.insert(TextoEm(q, i, cpCodCli) + QLatin1Char(' ') + TextoEm(q, i, cpFan));
  if (!incompletos.empty()) {
    AvisarDadosIncompletos(incompletos);
    resultado = false;
  }

  // The reads the writers need, made once for the whole remittance.
  const std::map<int, QString> textosContrato = modulo ? TextosContratoRemessa(q) : std::map<int, QString>();
  const std::map<long long, QString> notas =
      empresa.NotaFiscal ? NotasFiscaisRemessa(q) : std::map<long long, QString>();

  const bool numerar = !NumeraPeloBancoRemessa(pedido.CodBan.trimmed(), carteira, pedido.Var.trimmed());
  std::map<long long, NumeroBoletoParcela> numeros;
  if (numerar && !AtribuirNumerosBoleto(ParcelasANumerarRemessa(q), pedido.CodBan.trimmed(), conta, carteira,
                                        numeros))
    return false;
  std::map<QString, std::size_t> porNumero;
  std::vector<TituloRemessa>& titulos = saida.Titulos;
  for (int i = 0; i < q.Linhas(); ++i) {
    TituloRemessa t = TituloDaLinhaRemessa(q, i, imobiliaria, modulo);
    if (!t.NumBlo.isEmpty()) {
      const auto it = porNumero.find(t.NumBlo);
      if (it != porNumero.end()) {
        TituloRemessa& h = titulos[it->second];
        if (h.DatVen != t.DatVen || h.Cgc != t.Cgc) {
          ExibirMensagem(QStringLiteral("Mesmo número de boleto"),
                         QStringLiteral("Mas não é do mesmo cliente e não tem o mesmo vencimento."), 4, 1);
          return false;
        }
        h.VlrPag += t.VlrPag;
        h.Parcelas.push_back(t.CodParRec);
        continue;
      }
    }
    t.DiaBai = !t.Cobranca.DiaBai.isEmpty() ? t.Cobranca.DiaBai : pedido.DiaBaiCarteira;
    if (const auto c = textosContrato.find(i); c != textosContrato.end()) t.InsDadCon = c->second;
    if (const auto n = numeros.find(t.CodParRec); n != numeros.end()) {
      t.NumBlo = n->second.NumBlo.trimmed();
      t.Cobranca.Car = n->second.Car.trimmed();
    }
    t.Car = pedido.CodCcCor.trimmed().isEmpty() ? t.Cobranca.Car : pedido.Car;
    if (!VazioPreparacao(q, i, cpCodPed))
      if (const auto n = notas.find(InteiroEm(q, i, cpCodPed)); n != notas.end() && !n->second.isEmpty())
        t.Doc = n->second;
    if (!t.NumBlo.isEmpty()) porNumero.emplace(t.NumBlo, titulos.size());
    titulos.push_back(std::move(t));
  }
  if (imobiliaria) CarregarEventosRemessa(titulos);
  if (modulo) CarregarGruposParcelasRemessa(titulos);
  GuardarCarteira104Remessa(pedido, titulos);

  for (const TituloRemessa& t : titulos)
    if (!t.Car.isEmpty() && t.Car != pedido.Car) {
      ExibirMensagem(kErroPreparacao,
                     QStringLiteral("Parcela(") + t.NumPar + QStringLiteral(" - ") + t.Raz +
                         QStringLiteral(") com carteira(") + t.Car + QStringLiteral(") diferente da carteira(") +
                         pedido.Car + QStringLiteral("). Confira nos dados de cobrança da parcela."),
                     1, 1);
      return false;
    }
  std::stable_sort(titulos.begin(), titulos.end(), [](const TituloRemessa& a, const TituloRemessa& b) {
    if (a.Car != b.Car) return a.Car < b.Car;
    if (a.CodCli != b.CodCli) return a.CodCli < b.CodCli;
    return a.DatVen < b.DatVen;
  });
  return resultado;
}
