// The collection remittance of bank 756, CNAB 400: header, one detail per
// title, trailer; the last six positions of every record number it.  The
// service modality and the wallet choose among the forms of the header and
// of parts of the detail, each a table of its own; a record is its parts
// in order.  Wallet "1" sends the our-number with its check digit, which
// the bank's rule gives only for seven digits: a title of that wallet
// with any other our-number refuses the whole file before anything is
// written.
#include <initializer_list>

#include "finance/collection/boleto/digitos.h"
#include "finance/collection/cnab/campos_comuns_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"

namespace {

struct Dados756L {
  const RemessaContexto& c;
  QString inscricao;  // the company's registration without "-", "." and "/"
  const TituloRemessa* t = nullptr;
  int sequencia = 1;
};

using Campo756L = CampoRegistroRemessa<Dados756L>;
using Parte756L = std::span<const Campo756L>;
using V756L = ValorRemessa;

bool Carteira756L(const Dados756L& d, const char* car) { return d.c.Car == QLatin1String(car); }
bool Modalidade01_756L(const Dados756L& d) { return d.c.ModSer == QLatin1String("01"); }

// Without accents (the text kind removes them), "/" and "-".
QString Limpo756L(QString texto) {
  texto.remove(QLatin1Char('/')).remove(QLatin1Char('-'));
  return texto;
}

V756L Sequencia756L(const Dados756L& d) { return std::int64_t(d.sequencia); }

const Campo756L kCabecalhoInicio756L[] = {
    Literal<Dados756L>(1, 1, "0"),
    Literal<Dados756L>(2, 2, "1"),
    Literal<Dados756L>(3, 9, "REMESSA"),
    Literal<Dados756L>(10, 11, "01"),
};
// The bank's own service literal, cedilla included (one byte in the file).
const Campo756L kServicoCarteira1_756L[] = {
    Campo<Dados756L>(12, 26, CampoRaw, [](const Dados756L&) -> V756L { return QStringLiteral("COBRANÇA       "); }),
};
const Campo756L kServico756L[] = {
    Campo<Dados756L>(12, 26, CampoText, [](const Dados756L&) -> V756L { return QStringLiteral("COBRANCA"); }),
};
const Campo756L kCabecalho01Carteira1_756L[] = {
    Campo<Dados756L>(27, 30, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.Age; }),
    Campo<Dados756L>(31, 31, CampoText, [](const Dados756L& d) -> V756L { return d.c.AgeDig; }),
    Campo<Dados756L>(32, 39, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.CodCed; }),
    Campo<Dados756L>(40, 40, CampoText, [](const Dados756L& d) -> V756L { return d.c.CodCedDig; }),
    Brancos<Dados756L>(41, 46),
    Campo<Dados756L>(47, 76, CampoText, [](const Dados756L& d) -> V756L { return d.c.Raz; }),
    Campo<Dados756L>(77, 79, CampoNumber, [](const Dados756L&) -> V756L { return QStringLiteral("756"); }),
    Campo<Dados756L>(80, 94, CampoText, [](const Dados756L&) -> V756L { return QStringLiteral("BANCOOBCED"); }),
    Campo<Dados756L>(95, 100, CampoDate, [](const Dados756L& d) -> V756L { return d.c.Agora.date(); }),
    Campo<Dados756L>(101, 107, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.SeqArqRem; }),
    Brancos<Dados756L>(108, 117),
    Brancos<Dados756L>(118, 394),
};
const Campo756L kCabecalho01_756L[] = {
    Campo<Dados756L>(27, 46, CampoText, [](const Dados756L& d) -> V756L { return d.c.Age + d.c.CodCed; }),
    Campo<Dados756L>(47, 76, CampoText, [](const Dados756L& d) -> V756L { return d.c.Raz; }),
    Campo<Dados756L>(77, 79, CampoNumber, [](const Dados756L&) -> V756L { return QStringLiteral("756"); }),
    Campo<Dados756L>(80, 94, CampoText, [](const Dados756L&) -> V756L { return QStringLiteral("BANCOOB"); }),
    Campo<Dados756L>(95, 100, CampoDate, [](const Dados756L& d) -> V756L { return d.c.Agora.date(); }),
    Brancos<Dados756L>(101, 108),
    Campo<Dados756L>(109, 110, CampoText, [](const Dados756L&) -> V756L { return QStringLiteral("SX"); }),
    Zeros<Dados756L>(111, 117),
    Brancos<Dados756L>(118, 394),
};
const Campo756L kCabecalhoOutraModalidade756L[] = {
    Zeros<Dados756L>(27, 39),
    Zeros<Dados756L>(40, 46),
    Brancos<Dados756L>(47, 76),
    Zeros<Dados756L>(77, 79),
    Brancos<Dados756L>(80, 94),
    Campo<Dados756L>(95, 100, CampoDate, [](const Dados756L& d) -> V756L { return d.c.Agora.date(); }),
    Brancos<Dados756L>(101, 108),
    Brancos<Dados756L>(109, 110),
    Zeros<Dados756L>(111, 117),
    Campo<Dados756L>(118, 217, CampoText, [](const Dados756L& d) -> V756L { return d.c.Raz; }),
    Brancos<Dados756L>(218, 394),
};
const Campo756L kCabecalhoFim756L[] = {
    Literal<Dados756L>(395, 400, "000001"),
};

const Campo756L kDetalheInicio756L[] = {
    Literal<Dados756L>(1, 1, "1"),
    Campo<Dados756L>(2, 3, CampoNumber,
                     [](const Dados756L& d) -> V756L {
                       return d.inscricao.size() >= 14 ? QStringLiteral("02") : QStringLiteral("01");
                     }),
    Campo<Dados756L>(4, 17, CampoNumber, [](const Dados756L& d) -> V756L { return d.inscricao; }),
    Campo<Dados756L>(18, 21, CampoText, [](const Dados756L& d) -> V756L { return d.c.Age; }),
    Campo<Dados756L>(22, 22, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.AgeDig; }),
    Campo<Dados756L>(23, 30, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.Con; }),
    Campo<Dados756L>(31, 31, CampoText, [](const Dados756L& d) -> V756L { return d.c.CcDig; }),
};

// Wallet "1": the our-number's digit by the bank's rule, the account's
// place taken by the agency.
V756L DigitoNossoNumero756L(const Dados756L& d) {
  const RemessaContexto& c = d.c;
  return CalcularDigitoNossoNumero(c.CodBan, c.CodCed, c.CodCedDig, c.Age, c.Pos, c.Age, c.Car,
                                   d.t->NumBlo.trimmed());
}

const Campo756L kNossoNumeroCarteira1_756L[] = {
    Zeros<Dados756L>(32, 37),
    Brancos<Dados756L>(38, 62),
    Campo<Dados756L>(63, 73, CampoNumber, [](const Dados756L& d) -> V756L { return d.t->NumBlo; }),
    Campo<Dados756L>(74, 74, CampoNumber, &DigitoNossoNumero756L),
};
const Campo756L kNossoNumero756L[] = {
    Campo<Dados756L>(32, 37, CampoText, [](const Dados756L& d) -> V756L { return d.c.CodCed; }),
    Brancos<Dados756L>(38, 62),
    Campo<Dados756L>(63, 74, CampoNumber, [](const Dados756L& d) -> V756L { return d.t->NumBlo; }),
};

const Campo756L kDetalheContrato756L[] = {
    Literal<Dados756L>(75, 76, "01"),
    Zeros<Dados756L>(77, 78),
    Brancos<Dados756L>(79, 81),
    Brancos<Dados756L>(82, 82),
    Brancos<Dados756L>(83, 85),
    Zeros<Dados756L>(86, 88),
    Zeros<Dados756L>(89, 89),
};
const Campo756L kCedenteCarteira3_756L[] = {
    Campo<Dados756L>(90, 94, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.CodCed; }),
    Campo<Dados756L>(95, 95, CampoText, [](const Dados756L& d) -> V756L { return d.c.CodCedDig; }),
    Zeros<Dados756L>(96, 101),
};
const Campo756L kCedente756L[] = {
    Zeros<Dados756L>(90, 94),
    Literal<Dados756L>(95, 95, "0"),
    Zeros<Dados756L>(96, 101),
};

// A percent times 100 (2.5 % gives 250.00); a stored rate that is no
// number goes as it is, for the record check to refuse.
V756L CentesimosPercentual756L(const QString& propria, Decimal padrao) {
  if (propria.trimmed().isEmpty()) return padrao * Decimal(100);
  const auto lida = Decimal::LerSimples(propria.trimmed());
  if (!lida) return propria;
  return *lida * Decimal(100);
}

const Campo756L kDetalheTitulo756L[] = {
    Brancos<Dados756L>(102, 105),
    Campo<Dados756L>(106, 106, CampoNumber,
                     [](const Dados756L& d) -> V756L { return CodigoEmissaoBoleto756(d.c, *d.t); }),
    Campo<Dados756L>(107, 108, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.ModSer; }),
    Literal<Dados756L>(109, 110, "01"),
    Campo<Dados756L>(111, 120, CampoNumber, [](const Dados756L& d) -> V756L { return d.t->CodParRec; }),
    Campo<Dados756L>(121, 126, CampoDate, [](const Dados756L& d) -> V756L { return d.t->DatVen; }),
    Campo<Dados756L>(127, 139, CampoMoney, [](const Dados756L& d) -> V756L { return d.t->VlrPag; }),
    Literal<Dados756L>(140, 142, "756"),
    Campo<Dados756L>(143, 146, CampoText, [](const Dados756L& d) -> V756L { return d.c.Age; }),
    Campo<Dados756L>(147, 147, CampoNumber, [](const Dados756L& d) -> V756L { return d.c.AgeDig; }),
    Literal<Dados756L>(148, 149, "01"),
    Campo<Dados756L>(150, 150, CampoText,
                     [](const Dados756L& d) -> V756L {
                       return d.c.ModSer == QLatin1String("1") ? QStringLiteral("A") : QStringLiteral("1");
                     }),
    Campo<Dados756L>(151, 156, CampoDate, [](const Dados756L& d) -> V756L { return d.t->DatEmi; }),
    Literal<Dados756L>(157, 158, "01"),
    Literal<Dados756L>(159, 160, "00"),
    Campo<Dados756L>(161, 166, CampoMoney,
                     [](const Dados756L& d) -> V756L {
                       return CentesimosPercentual756L(d.t->Cobranca.TaxMenJur, d.c.PercentualJuroMes);
                     }),
    Campo<Dados756L>(167, 172, CampoMoney,
                     [](const Dados756L& d) -> V756L { return CentesimosPercentual756L({}, d.c.PercentualMulta); }),
    Campo<Dados756L>(173, 173, CampoNumber,
                     [](const Dados756L& d) -> V756L {
                       return d.t->Cobranca.DisBlo == QLatin1String("Banco") ? QStringLiteral("1")
                                                                              : QStringLiteral("2");
                     }),
    Zeros<Dados756L>(174, 179),
    Zeros<Dados756L>(180, 192),
};
const Campo756L kAbatimento01Carteira1_756L[] = {
    Literal<Dados756L>(193, 193, "9"),
    Zeros<Dados756L>(194, 205),
};
const Campo756L kAbatimento756L[] = {
    Zeros<Dados756L>(193, 205),
};

const Campo756L kPagador756L[] = {
    Zeros<Dados756L>(206, 218),
    Campo<Dados756L>(219, 220, CampoNumber, [](const Dados756L& d) -> V756L { return std::int64_t(d.t->Pes); }),
    Campo<Dados756L>(221, 234, CampoNumber, [](const Dados756L& d) -> V756L { return d.t->Cgc; }),
    Campo<Dados756L>(235, 274, CampoText, [](const Dados756L& d) -> V756L { return d.t->Raz; }),
};
// Modality "01" outside wallet "1": street, city, state and CEP, no
// protest days.
const Campo756L kEnderecoCurto756L[] = {
    Campo<Dados756L>(275, 299, CampoText, [](const Dados756L& d) -> V756L { return Limpo756L(d.t->Rua); }),
    Campo<Dados756L>(300, 312, CampoText, [](const Dados756L& d) -> V756L { return Limpo756L(d.t->Cid); }),
    Campo<Dados756L>(313, 314, CampoText, [](const Dados756L& d) -> V756L { return d.t->Uf; }),
    Brancos<Dados756L>(315, 326),
    Campo<Dados756L>(327, 334, CampoNumber, [](const Dados756L& d) -> V756L { return d.t->Cep; }),
    Brancos<Dados756L>(335, 335),
    Zeros<Dados756L>(336, 349),
    Zeros<Dados756L>(350, 351),
    Brancos<Dados756L>(352, 394),
};
// Protest days go as a two-digit number, as the bank reads them.
const Campo756L kEndereco756L[] = {
    Campo<Dados756L>(275, 311, CampoText, [](const Dados756L& d) -> V756L { return Limpo756L(d.t->Rua); }),
    Campo<Dados756L>(312, 326, CampoText, [](const Dados756L& d) -> V756L { return Limpo756L(d.t->Bai); }),
    Campo<Dados756L>(327, 334, CampoNumber, [](const Dados756L& d) -> V756L { return d.t->Cep; }),
    Campo<Dados756L>(335, 349, CampoText, [](const Dados756L& d) -> V756L { return Limpo756L(d.t->Cid); }),
    Campo<Dados756L>(350, 351, CampoText, [](const Dados756L& d) -> V756L { return d.t->Uf; }),
    Brancos<Dados756L>(352, 391),
    Campo<Dados756L>(392, 393, CampoNumber,
                     [](const Dados756L& d) -> V756L { return DiasProtestoRemessa(d.c, *d.t); }),
    Brancos<Dados756L>(394, 394),
};
const Campo756L kSequencia756L[] = {
    Campo<Dados756L>(395, 400, CampoNumber, &Sequencia756L),
};

const Campo756L kRodape756L[] = {
    Literal<Dados756L>(1, 1, "9"),
    Brancos<Dados756L>(2, 394),
    Campo<Dados756L>(395, 400, CampoNumber, &Sequencia756L),
};

// A record of the parts in order, checked as one.
void EscreverPartes756L(ArquivoRemessa& arquivo, std::initializer_list<Parte756L> partes, const Dados756L& d,
                        const QString& quem) {
  std::vector<Campo756L> campos;
  for (const Parte756L& p : partes) campos.insert(campos.end(), p.begin(), p.end());
  arquivo.EscreverRegistro(MontarRegistroRemessa(Parte756L(campos), d, arquivo.Largura(), quem), quem);
}

void EscreverCabecalho756L(ArquivoRemessa& arquivo, const Dados756L& d) {
  const bool carteira1 = Carteira756L(d, "1");
  const Parte756L meio = !Modalidade01_756L(d) ? Parte756L(kCabecalhoOutraModalidade756L)
                         : carteira1           ? Parte756L(kCabecalho01Carteira1_756L)
                                               : Parte756L(kCabecalho01_756L);
  EscreverPartes756L(arquivo,
                     {kCabecalhoInicio756L, carteira1 ? Parte756L(kServicoCarteira1_756L) : Parte756L(kServico756L),
                      meio, kCabecalhoFim756L},
                     d, QStringLiteral("Cabeçalho do arquivo"));
}

void EscreverDetalhe756L(ArquivoRemessa& arquivo, const Dados756L& d) {
  const bool carteira1 = Carteira756L(d, "1");
  const bool modalidade01 = Modalidade01_756L(d);
  EscreverPartes756L(
      arquivo,
      {kDetalheInicio756L, carteira1 ? Parte756L(kNossoNumeroCarteira1_756L) : Parte756L(kNossoNumero756L),
       kDetalheContrato756L, Carteira756L(d, "3") ? Parte756L(kCedenteCarteira3_756L) : Parte756L(kCedente756L),
       kDetalheTitulo756L,
       modalidade01 && carteira1 ? Parte756L(kAbatimento01Carteira1_756L) : Parte756L(kAbatimento756L),
       kPagador756L, modalidade01 && !carteira1 ? Parte756L(kEnderecoCurto756L) : Parte756L(kEndereco756L),
       kSequencia756L},
      d, QStringLiteral("Parcela %1").arg(d.t->CodParRec));
}

bool SeteDigitos756L(const QString& numero) {
  const QString n = numero.trimmed();
  if (n.size() != 7) return false;
  for (QChar ch : n)
    if (ch < u'0' || ch > u'9') return false;
  return true;
}

}  // namespace

ResultadoRemessa GerarRemessa756_400(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  if (contexto.Car == QLatin1String("1"))
    for (const TituloRemessa& t : titulos)
      if (!SeteDigitos756L(t.NumBlo))
        throw ErroRegistroRemessa(QStringLiteral("Parcela ") + t.NumPar.trimmed() +
                                      QStringLiteral(": o nosso número deve ter 7 dígitos na carteira 1"),
                                  QStringLiteral("Erro ao gerar remessa"));
  QString inscricao = contexto.Cgc;
  inscricao.remove(QLatin1Char('-')).remove(QLatin1Char('.')).remove(QLatin1Char('/'));
  Dados756L d{contexto, inscricao};
  ResultadoRemessa r;
  EscreverCabecalho756L(arquivo, d);
  for (const TituloRemessa& t : titulos) {
    d.t = &t;
    ++d.sequencia;
    EscreverDetalhe756L(arquivo, d);
    r.Parcelas.insert(r.Parcelas.end(), t.Parcelas.begin(), t.Parcelas.end());
  }
  ++d.sequencia;
  EscreverPartes756L(arquivo, {kRodape756L}, d, QStringLiteral("Rodapé do arquivo"));
  return r;
}
