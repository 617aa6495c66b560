#include "finance/collection/geracao_boletos.h"

#include <algorithm>
#include <tuple>

#include "business/boletos.h"
#include "business/sql_meu.h"
#include "finance/collection/boleto/digitos.h"
#include "finance/collection/descricao_contrato.h"
#include "finance/collection/titulos_imobiliarios.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"

namespace {

constexpr int kLoteBoletos = 500;
constexpr long long kContratoAluguel = 4;
const QString kQuebraBoleto = QStringLiteral("\r\n");

// The title query: instalment, receivable, customer, city and collection
// data; the columns by position (ColunaBoleto).  A real-estate
// installation also reads the receivable's contract and its property.
const QString kColunasBoletos = QStringLiteral(
    "select p.datven, p.datpro, r.datemi, p.numpar, p.cod, p.numblo, p.valblopro, p.vlrpag, c.cod, c.raz, "
    "c.cgc, c.rua, c.cep, c.bai, c.email, cid.cid, cid.uf, r.doc, d.valblo, d.car, p.obs");
const QString kOrigemBoletos = QStringLiteral(
    " from parrec p left join receber r on r.cod = p.codrec left join cliente c on c.cod = r.codcli "
    "left join cidade cid on cid.cod = c.codcid "
    "left join lateral (select valblo, car from dadcobrec where codparrec = p.cod order by cod limit 1) d on true");
const QString kColunasImobiliarias = QStringLiteral(
    ", p.codrec, ct.cod, ct.tipcon, im.rua, im.com, im.cep, cim.cid, cim.uf");
const QString kOrigemImobiliaria = QStringLiteral(
    " left join contrato ct on ct.cod = r.codmov left join imovel im on im.cod = ct.codimo "
    "left join cidade cim on cim.cod = im.codcid");
const QString kCondicaoBoletos = QStringLiteral(" where p.cod = any($1::bigint[])");

QString ConsultaBoletos(bool imobiliario) {
  if (imobiliario)
    return kColunasBoletos + kColunasImobiliarias + kOrigemBoletos + kOrigemImobiliaria + kCondicaoBoletos +
           QStringLiteral(" order by p.numblo, p.cod");
  return kColunasBoletos + kOrigemBoletos + kCondicaoBoletos + QStringLiteral(" order by p.datpro, p.datven, p.cod");
}

enum ColunaBoleto {
  cDatVen, cDatPro, cDatEmi, cNumPar, cCodParRec, cNumBlo, cValBloPro, cVlrPag, cCodCli, cRaz, cCgc, cRua, cCep,
  cBai, cEmail, cCidCli, cUfCli, cDoc, cValBlo, cCar, cObs,
  cCodRec, cCodCon, cTipCon, cEndImo, cBaiImo, cCepImo, cCidImo, cUfImo
};

struct ContaBoletos {
  QString cod, codban, raz, rua, fon, cgc, ced, ceddig, age, agedig, pos, cc, ccdig, locpag;
  QString razsocava, cgcava, fonava, endava;
};

struct CarteiraBoletos {
  QString car, ced, digced, modser, var, ace, insbol;
};

ContaBoletos LerContaBoletos(const QString& conta) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, codban, raz, rua, fon, cgc, ced, ceddig, age, agedig, pos, cc, ccdig, locpag, "
                     "razsocava, cgcava, fonava, endava from cc where cod = $1"),
      {conta.toLongLong()});
  ContaBoletos c;
  if (r.Linhas() == 0) return c;
  QString* campos[] = {&c.cod, &c.codban, &c.raz, &c.rua, &c.fon, &c.cgc, &c.ced, &c.ceddig, &c.age,
                       &c.agedig, &c.pos, &c.cc, &c.ccdig, &c.locpag, &c.razsocava, &c.cgcava, &c.fonava,
                       &c.endava};
  for (int i = 0; i < int(std::size(campos)); ++i) *campos[i] = TextoEm(r, 0, i).trimmed();
  return c;
}

// The first wallet row of the account and wallet, whatever the modality.
bool LerCarteiraBoletos(const QString& conta, const QString& carteira, CarteiraBoletos& w) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select car, ced, digced, modser, var, ace, insbol from carcobcc where codcc = $1 and car = $2 "
                     "order by cod limit 1"),
      {conta.toLongLong(), carteira});
  if (r.Linhas() == 0) return false;
  QString* campos[] = {&w.car, &w.ced, &w.digced, &w.modser, &w.var, &w.ace, &w.insbol};
  for (int i = 0; i < int(std::size(campos)); ++i) *campos[i] = TextoEm(r, 0, i);
  for (int i = 0; i < 6; ++i) *campos[i] = campos[i]->trimmed();
  return true;
}

QDate DataEm(const ResultadoPg& r, int linha, int coluna) {
  return r.Nulo(linha, coluna) ? QDate() : QDate::fromString(TextoEm(r, linha, coluna).left(10), Qt::ISODate);
}


// What a real-estate installation adds to a title: the events text and the
// contract's description (empty without a contract).
struct ExtrasBoleto {
  QString eventos, contrato;
};

// The slip instructions and notes of one title.
QString ObservacoesBoleto(const ResultadoPg& r, int i, const QString& instrucoes, const ExtrasBoleto& extras) {
  QString obs = instrucoes;
  const QDate vencimento = DataEm(r, i, cDatVen), prorrogado = DataEm(r, i, cDatPro);
  if (prorrogado.isValid() && prorrogado != vencimento)
    obs += kQuebraBoleto + QStringLiteral("Boleto Prorrogado Valor Original= ") +
           DecimalEm(r, i, cVlrPag).Formatar(2, false) + QStringLiteral(" com vencimento em: ") +
           vencimento.toString(QStringLiteral("dd/MM/yyyy"));
  if (!extras.eventos.isEmpty()) obs += kQuebraBoleto + QStringLiteral("Eventos ") + extras.eventos;
  if (!extras.contrato.isEmpty()) obs += kQuebraBoleto + QStringLiteral("Imóvel: ") + extras.contrato;
  const QString nota = TextoEm(r, i, cObs);
  if (!nota.isEmpty()) obs += kQuebraBoleto + QStringLiteral("Obs ") + nota;
  const Decimal custa = DecimalEm(r, i, cValBlo);
  if (custa > Decimal()) obs += kQuebraBoleto + QStringLiteral("Custa do boleto: R$ ") + custa.Formatar(2);
  return obs;
}

TituloBoleto TituloDaLinha(const ResultadoPg& r, int i, const ContaBoletos& conta, const CarteiraBoletos& w,
                           const ExtrasBoleto& extras) {
  TituloBoleto t;
  const QString doc = TextoEm(r, i, cDoc).trimmed();
  t.SeuNumero = doc.isEmpty() ? TextoEm(r, i, cCodParRec) : doc + QLatin1Char('/') + TextoEm(r, i, cNumPar).trimmed();
  t.Parcela = TextoEm(r, i, cCodParRec);
  t.Codigo = t.Parcela.toLongLong();
  t.Rua = TextoEm(r, i, cRua).trimmed();
  t.Bairro = TextoEm(r, i, cBai).trimmed();
  t.CEP = TextoEm(r, i, cCep).trimmed();
  t.Cidade = TextoEm(r, i, cCidCli).trimmed();
  t.Estado = TextoEm(r, i, cUfCli).trimmed();
  t.EMail = TextoEm(r, i, cEmail).trimmed();
  t.NossoNumero = TextoEm(r, i, cNumBlo).trimmed();
  t.ValorDocumento = (r.Nulo(i, cValBloPro) ? DecimalEm(r, i, cVlrPag) : DecimalEm(r, i, cValBloPro)) +
                     DecimalEm(r, i, cValBlo);
  t.DataVencimento = DataEm(r, i, cDatPro).isValid() ? DataEm(r, i, cDatPro) : DataEm(r, i, cDatVen);
  t.DataDocumento = DataEm(r, i, cDatEmi);
  t.NomeSacado = TextoEm(r, i, cRaz).trimmed().left(40);
  t.CodigoCliente = TextoEm(r, i, cCodCli).toLongLong();
  t.CPFCGC = TextoEm(r, i, cCgc).trimmed();
  t.Avalista = conta.razsocava;
  t.CgcAvalista = conta.cgcava;
  t.fonava = conta.fonava;
  t.endava = conta.endava;
  t.Observacoes = ObservacoesBoleto(r, i, w.insbol, extras);
  return t;
}

// The customer's first branch that prints slips replaces the payer, where
// the installation keeps branches.
void AplicarFilialBoleto(TituloBoleto& t) {
  const ResultadoPg f = ExecutarMeu(
      QStringLiteral("select cgc, fil, rua, bai, cep, cid, uf from filial where codcli = $1 and impbol = 1 "
                     "order by cod limit 1"),
      {t.CodigoCliente});
  if (f.Linhas() == 0) return;
  if (!TextoEm(f, 0, 0).trimmed().isEmpty()) t.CPFCGC = TextoEm(f, 0, 0).trimmed();
  if (!TextoEm(f, 0, 1).trimmed().isEmpty()) t.NomeSacado = TextoEm(f, 0, 1).trimmed().left(40);
  t.Rua = TextoEm(f, 0, 2).trimmed();
  t.Bairro = TextoEm(f, 0, 3).trimmed();
  t.CEP = TextoEm(f, 0, 4).trimmed();
  t.Cidade = TextoEm(f, 0, 5).trimmed();
  t.Estado = TextoEm(f, 0, 6).trimmed();
}

// The real-estate side of a title: the contract's document number, the
// events and the contract's guarantor (module Imobiliaria), the buyers as
// payer and a rental's property address.
struct ImobiliariaBoletos {
  bool eventos = false;       // module Imobiliaria
  bool sacadoUnico = false;   // installation option BoletoSacadoUnico
};

ExtrasBoleto ExtrasDaLinha(const ResultadoPg& r, int i, const ImobiliariaBoletos& imo, const QString& contrato,
                           EventosTituloBoleto& eventos) {
  if (imo.eventos) eventos = EventosParcelaBoleto(InteiroEm(r, i, cCodParRec));
  return {eventos.texto, contrato};
}

void AplicarImobiliariaBoleto(TituloBoleto& t, const ResultadoPg& r, int i, const ImobiliariaBoletos& imo,
                              const EventosTituloBoleto& eventos) {
  const long long contrato = r.Nulo(i, cCodCon) ? 0 : InteiroEm(r, i, cCodCon);
  if (contrato > 0) t.SeuNumero = TextoEm(r, i, cDoc).trimmed();
  if (imo.eventos) {
    t.ValorDocumento = t.ValorDocumento - eventos.desconto;
    t.Avalista.clear(), t.CgcAvalista.clear(), t.fonava.clear(), t.endava.clear();
    FiadorContratoBoleto(contrato, t.Avalista, t.CgcAvalista);
  }
}

// After the branch: the buyers of a contract with several of them and the
// property's address of a rental.
void SacadoImobiliarioBoleto(TituloBoleto& t, const ResultadoPg& r, int i, const ImobiliariaBoletos& imo) {
  if (r.Nulo(i, cCodCon)) return;
  const long long contrato = InteiroEm(r, i, cCodCon);
  if (!imo.sacadoUnico) {
    const QString compradores = SacadosContratoBoleto(contrato);
    if (!compradores.isEmpty()) t.NomeSacado = compradores;
  }
  if (InteiroEm(r, i, cTipCon) == kContratoAluguel) {
    t.Rua = TextoEm(r, i, cEndImo).trimmed();
    t.Bairro = TextoEm(r, i, cBaiImo).trimmed();
    t.CEP = TextoEm(r, i, cCepImo).trimmed();
    t.Cidade = TextoEm(r, i, cCidImo).trimmed();
    t.Estado = TextoEm(r, i, cUfImo).trimmed();
  }
}

// The contract texts of a batch's rows, empty for a row without contract.
std::vector<QString> ContratosDoLoteBoleto(const ResultadoPg& r) {
  std::vector<ParcelaContrato> pedidos;
  std::vector<int> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    if (r.Nulo(i, cCodCon)) continue;
    pedidos.push_back({InteiroEm(r, i, cCodRec), TextoEm(r, i, cNumPar), InteiroEm(r, i, cCodCon)});
    linhas.push_back(i);
  }
  std::vector<QString> textos(size_t(r.Linhas()));
  const std::vector<QString> lidos = DescricoesParcelasContrato(pedidos);
  for (size_t k = 0; k < linhas.size(); ++k) textos[size_t(linhas[k])] = lidos[k];
  return textos;
}

// A batch holding an instalment of another wallet is refused whole.
bool CarteiraDoLoteConfere(const ResultadoPg& r, const QString& carteira) {
  for (int i = 0; i < r.Linhas(); ++i) {
    const QString car = TextoEm(r, i, cCar).trimmed();
    if (car.isEmpty() || car == carteira) continue;
    ExibirMensagem(QStringLiteral("Não pode imprimir boletos"),
                   QStringLiteral("Parcela(") + TextoEm(r, i, cNumPar).trimmed() + QStringLiteral(" - ") +
                       TextoEm(r, i, cRaz).trimmed() + QStringLiteral(" ) com carteira(") + car +
                       QStringLiteral(") diferente da carteira(") + carteira +
                       QStringLiteral("), Confira nos dados de cobrança da parcela"),
                   1, 1);
    return false;
  }
  return true;
}

void AdicionarClienteBoleto(QString& vCli, long long cliente) {
  const QString marca = QLatin1Char(',') + QString::number(cliente) + QLatin1Char(',');
  if (!vCli.contains(marca)) vCli += QString::number(cliente) + QLatin1Char(',');
}

void OrdenarTitulosBoleto(std::vector<TituloBoleto>& titulos, bool agrupar, bool imobiliario) {
  std::stable_sort(titulos.begin(), titulos.end(), [agrupar, imobiliario](const TituloBoleto& a, const TituloBoleto& b) {
    if (agrupar)
      return std::tie(a.NomeSacado, a.DataVencimento, a.NossoNumero) <
             std::tie(b.NomeSacado, b.DataVencimento, b.NossoNumero);
    if (imobiliario)
      return std::tie(a.NomeSacado, a.SeuNumero, a.DataVencimento, a.Codigo, a.NossoNumero) <
             std::tie(b.NomeSacado, b.SeuNumero, b.DataVencimento, b.Codigo, b.NossoNumero);
    return std::tie(a.NomeSacado, a.DataVencimento, a.Codigo, a.NossoNumero) <
           std::tie(b.NomeSacado, b.DataVencimento, b.Codigo, b.NossoNumero);
  });
}

// The instalments one title numbers, its last one advancing the wallet.
QStringList ParcelasDoTitulo(const TituloBoleto& t) {
  QStringList codigos = t.Parcela.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString& c : t.Agrupadas)
    if (!codigos.contains(c)) codigos << c;
  return codigos;
}

// False when the numbering refused (it told the user why).
bool NumerarParcelaBoleto(const QString& codigo, bool avancar, const ContaBoletos& conta, const QString& carteira,
                          TituloBoleto& t) {
  ExecutarMeu(QStringLiteral("insert into dadcobrec (codparrec) select $1::bigint "
                             "where exists (select 1 from parrec where cod = $1::bigint) "
                             "and not exists (select 1 from dadcobrec where codparrec = $1::bigint)"),
              {codigo.toLongLong()});
  Consulta parcela, cobranca;
  parcela.SetConnection(Conexao);
  parcela.SQL << QStringLiteral("select * from parrec where cod = :cod");
  parcela.SetParam(QStringLiteral("cod"), codigo.toLongLong());
  parcela.Open();
  if (parcela.IsEmpty()) return true;   // an unknown code is skipped
  cobranca.SetConnection(Conexao);
  cobranca.SQL << QStringLiteral("select * from dadcobrec where codparrec = :cod order by cod limit 1");
  cobranca.SetParam(QStringLiteral("cod"), codigo.toLongLong());
  cobranca.Open();
  if (!AtribuirNumeroBoleto(parcela, cobranca, conta.codban, conta.cod, carteira, avancar)) return false;
  t.NossoNumero = parcela.FieldByName(QStringLiteral("numblo"))->AsString().trimmed();
  t.Carteira = cobranca.FieldByName(QStringLiteral("car"))->AsString().trimmed();
  return true;
}

bool NumerarTitulosBoleto(std::vector<TituloBoleto>& titulos, const ContaBoletos& conta, const CarteiraBoletos& w,
                          const QString& carteira) {
  for (TituloBoleto& t : titulos) {
    const QStringList codigos = ParcelasDoTitulo(t);
    for (int i = 0; i < codigos.size(); ++i)
      if (!NumerarParcelaBoleto(codigos[i], i == codigos.size() - 1, conta, carteira, t)) return false;
    t.Aceite = w.ace.isEmpty() ? QStringLiteral("N") : w.ace;
  }
  return true;
}

CedenteBoleto CedenteDaConta(const ContaBoletos& c, const CarteiraBoletos& w) {
  CedenteBoleto ced;
  ced.CedenteNome = c.raz.left(50);
  ced.Rua = c.rua;
  ced.telefone = c.fon;
  ced.NumeroCpfCgc = c.cgc;
  ced.BancoCodigo = c.codban;
  ced.CedenteCodigo = w.ced.isEmpty() ? c.ced : w.ced;
  ced.CedenteCodigoDigito = w.ced.isEmpty() ? c.ceddig : DigitoCedenteCarteira(w.ced, w.digced);
  ced.Modalidade = w.modser;
  ced.Variacao = w.var;
  ced.AgenciaCodigo = c.age;
  ced.AgenciaDigito = c.agedig;
  ced.PostoCodigo = c.pos;
  ced.ContaNumero = c.cc;
  ced.ContaNumeroDigito = c.ccdig;
  ced.LocalPagamento = c.locpag;
  const ResultadoPg cor = ExecutarMeu(QStringLiteral("select cod from cc where codcccor = $1 order by cod limit 1"),
                                      {c.cod.toLongLong()});
  if (cor.Linhas() > 0) ced.ContaCorrespondente = TextoEm(cor, 0, 0);
  return ced;
}

}  // namespace

QString DigitoCedenteCarteira(const QString& codigo, const QString& digito) {
  if (codigo.size() == 6) return Modulo11(codigo, 9, false, QStringLiteral("0"));
  return digito;
}

std::vector<long long> ListaCodigosBoletos(const QString& lista) {
  std::vector<long long> codigos;
  QString texto = lista;
  texto.replace(QLatin1Char('|'), QLatin1Char(','));
  for (const QString& parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const long long c = parte.trimmed().toLongLong(&ok);
    if (ok) codigos.push_back(c);
  }
  return codigos;
}

QString ProximoNumeroCarteira(const QString& conta, const QString& carteira, const QString& modalidade,
                              int* modalidades) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select pronumbol from carcobcc where codcc = $1 and car = $2 and ($3 = '' or trim(modser) = $3) "
                     "order by cod"),
      {conta.toLongLong(), carteira, modalidade.trimmed()});
  if (modalidades) *modalidades = r.Linhas();
  if (r.Linhas() != 1) return QString();
  const QString numero = TextoEm(r, 0, 0).trimmed();
  return numero.isEmpty() ? QString() : numero;
}

ConferenciaBoletos ConferirEscolhaBoletos(const EscolhaBoletos& e, QString& motivo) {
  motivo.clear();
  const ResultadoPg c = ExecutarMeu(QStringLiteral("select codban, ativo from cc where cod = $1"),
                                    {e.conta.trimmed().toLongLong()});
  if (c.Linhas() == 0) {
    motivo = QStringLiteral("Conta não encontrada, entre em cadastro>conta corrente e verifique.");
  } else {
    if (!VerificarPermissao(QStringLiteral("Mov-") + e.conta.trimmed(), QStringLiteral("ImpBol"),
                            QStringLiteral("Você não tem permissão para imprimir boletos por essa conta")))
      return ConferenciaBoletos::SemPermissao;
    if (TextoEm(c, 0, 1).trimmed() == QLatin1String("0"))
      motivo = QStringLiteral("A Conta foi excluída do cadastro, entre em cadastro>conta corrente e verifique.");
  }
  CarteiraBoletos w;
  if (!LerCarteiraBoletos(e.conta.trimmed(), e.carteira.trimmed(), w))
    motivo = QStringLiteral("Carteira não cadastrada para essa conta, entre em cadastro>conta corrente e verifique.");
  if (!e.segundaVia) {
    if (ProximoNumeroCarteira(e.conta.trimmed(), e.carteira.trimmed(), e.modalidade).isEmpty())
      motivo = QStringLiteral("Nosso número não existe para esta carteira, entre em cadastro>conta corrente e verifique.");
    if (c.Linhas() > 0 && TextoEm(c, 0, 0).trimmed() == QLatin1String("1") &&
        e.carteira.trimmed() == QLatin1String("11"))
      motivo = QStringLiteral("Carteira 11 do Banco do Brasil não permite emissão de boleto, favor verificar com o "
                              "gerente ou suporte técnico do banco");
  }
  return motivo.isEmpty() ? ConferenciaBoletos::Aceita : ConferenciaBoletos::Recusada;
}

namespace {

// The titles of one batch's rows.
void TitulosDoLoteBoleto(const ResultadoPg& r, const ContaBoletos& conta, const CarteiraBoletos& w,
                         const ImobiliariaBoletos* imo, bool filiais, GeracaoBoletos& g) {
  const std::vector<QString> contratos = imo ? ContratosDoLoteBoleto(r) : std::vector<QString>();
  for (int i = 0; i < r.Linhas(); ++i) {
    EventosTituloBoleto eventos;
    const ExtrasBoleto extras = imo ? ExtrasDaLinha(r, i, *imo, contratos[size_t(i)], eventos) : ExtrasBoleto();
    TituloBoleto t = TituloDaLinha(r, i, conta, w, extras);
    if (imo) AplicarImobiliariaBoleto(t, r, i, *imo, eventos);
    AdicionarClienteBoleto(g.vCli, t.CodigoCliente);
    if (filiais) AplicarFilialBoleto(t);
    if (imo) SacadoImobiliarioBoleto(t, r, i, *imo);
    g.titulos.push_back(std::move(t));
  }
}

QString ListaTextoCodigosBoleto(const std::vector<long long>& codigos, size_t inicio, size_t fim) {
  QStringList lista;
  for (size_t i = inicio; i < fim; ++i) lista << QString::number(codigos[i]);
  return lista.join(QLatin1Char(','));
}

}  // namespace

GeracaoBoletos GerarTitulos(const std::vector<long long>& codigos, const EscolhaBoletos& e) {
  GeracaoBoletos g;
  g.vCli = QStringLiteral(",");
  const QString carteira = e.carteira.trimmed();
  const ContaBoletos conta = LerContaBoletos(e.conta.trimmed());
  CarteiraBoletos w;
  LerCarteiraBoletos(conta.cod, carteira, w);
  const bool filiais = ExisteTabela(QStringLiteral("filial"));
  const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
  const bool imobiliario = modulos.Imobiliario();
  const ImobiliariaBoletos imo{modulos.Imobiliaria, OpcoesReceber.BoletoSacadoUnico};
  if (imobiliario)
    RegistrarLogOperacao(QStringLiteral("Boleto"), QStringLiteral("1"), QStringLiteral("Gerando"), {}, {},
                         ListaTextoCodigosBoleto(codigos, 0, codigos.size()));
  const QString consulta = ConsultaBoletos(imobiliario);
  for (size_t inicio = 0; inicio < codigos.size(); inicio += kLoteBoletos) {
    const size_t fim = std::min(codigos.size(), inicio + kLoteBoletos);
    const ResultadoPg r = ExecutarMeu(
        consulta, {QLatin1Char('{') + ListaTextoCodigosBoleto(codigos, inicio, fim) + QLatin1Char('}')});
    if (!CarteiraDoLoteConfere(r, carteira)) continue;
    TitulosDoLoteBoleto(r, conta, w, imobiliario ? &imo : nullptr, filiais, g);
  }
  g.cedente = CedenteDaConta(conta, w);
  OrdenarTitulosBoleto(g.titulos, e.agrupar, imobiliario);
  if (e.agrupar && !AgruparTitulosBoleto(g.titulos)) {
    g.completa = false;
    return g;
  }
  g.completa = NumerarTitulosBoleto(g.titulos, conta, w, carteira);
  if (g.vCli.startsWith(QLatin1Char(','))) g.vCli.remove(0, 1);
  if (g.vCli.endsWith(QLatin1Char(','))) g.vCli.chop(1);
  return g;
}
