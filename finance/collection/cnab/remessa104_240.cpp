// The collection remittance of bank 104, CNAB 240: file header, one batch
// (header; segments P, Q, R and, for a real-estate company, S per title;
// trailer) and file trailer.  Service modality 4 changes the identification
// of the account; a few fields compare the modality's text itself ("4"),
// so "04" is modality 4 there only where it is read as a number.
#include <QStringList>

#include "finance/collection/boleto/digitos.h"
#include "finance/collection/cnab/campos_comuns_remessa.h"
#include "finance/collection/cnab/escritores_remessa.h"
#include "finance/collection/cnab/registro_remessa.h"
#include "foundation/texto/numeros.h"

namespace {

struct Dados104 {
  const RemessaContexto& c;
  const TituloRemessa* t = nullptr;
  int registro = 0;  // record number in the batch / detail records written
};

using Campo104 = CampoRegistroRemessa<Dados104>;
using V104 = ValorRemessa;

bool Modalidade4_104(const RemessaContexto& c) { return ConverterInteiro(c.ModSer) == 4; }
bool TextoModalidade4_104(const RemessaContexto& c) { return c.ModSer == QLatin1String("4"); }

QString Num104(const QString& v, int largura) { return FormatarCampoRemessa(v, largura, CampoNumber); }
QString Zeros104(int largura) { return QString(largura, u'0'); }
QString Brancos104(int largura) { return QString(largura, u' '); }

// Agency digit: modulo 11 over the agency as twelve digits, "0" for 10 and 11.
QString DigitoAgencia104(const RemessaContexto& c) {
  return Modulo11(Zeros104(12 - QString::number(ConverterInteiro(c.Age)).size()) +
                      QString::number(ConverterInteiro(c.Age)),
                  9, false, QStringLiteral("0"));
}

QString UltimosSeis104(const RemessaContexto& c) { return c.CodCed.right(6); }

QString Identificacao104(const RemessaContexto& c) {
  return Num104(c.Age, 4) + Num104(c.CodCed, 11) + Num104(c.CodCedDig, 1) + Brancos104(4);
}

// File header 33-52 and 59-72.
QString ConvenioArquivo104(const Dados104& d) {
  return Modalidade4_104(d.c) ? Zeros104(20) : Identificacao104(d.c);
}
QString ContaArquivo104(const Dados104& d) {
  if (Modalidade4_104(d.c)) return FormatarCampoRemessa(UltimosSeis104(d.c), 6, CampoText) + Zeros104(8);
  return Num104(d.c.Con, 12) + Num104(d.c.CcDig, 1) + DigitoSomaAgenciaContaRemessa(d.c);
}

// Batch header 34-73.
QString ContaLote104(const Dados104& d) {
  const RemessaContexto& c = d.c;
  if (Modalidade4_104(c))
    return Num104(UltimosSeis104(c), 6) + Zeros104(14) + Num104(c.Age, 5) + DigitoAgencia104(c) +
           Num104(UltimosSeis104(c), 6) + Zeros104(7) + QStringLiteral("0");
  return Identificacao104(c) + Num104(c.Age, 5) + Num104(c.AgeDig, 1) + Num104(c.Con, 12) + Num104(c.CcDig, 1) +
         DigitoSomaAgenciaContaRemessa(c);
}

std::int64_t Sequencia104(const RemessaContexto& c) { return ConverterInteiro(c.SeqArqRem); }

const Campo104 kCabecalhoArquivo104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "0000"),
    Literal<Dados104>(8, 8, "0"),
    Brancos<Dados104>(9, 17),
    Literal<Dados104>(18, 18, "2"),
    Campo<Dados104>(19, 32, CampoNumber, [](const Dados104& d) -> V104 { return d.c.Cgc; }),
    Campo<Dados104>(33, 52, CampoRaw, [](const Dados104& d) -> V104 { return ConvenioArquivo104(d); }),
    Campo<Dados104>(53, 57, CampoNumber, [](const Dados104& d) -> V104 { return d.c.Age; }),
    Campo<Dados104>(58, 58, CampoRaw, [](const Dados104& d) -> V104 { return DigitoAgencia104(d.c); }),
    Campo<Dados104>(59, 72, CampoRaw, [](const Dados104& d) -> V104 { return ContaArquivo104(d); }),
    Campo<Dados104>(73, 102, CampoText, [](const Dados104& d) -> V104 { return d.c.Raz; }),
    Campo<Dados104>(103, 132, CampoText, [](const Dados104& d) -> V104 { return d.c.Ban; }),
    Brancos<Dados104>(133, 142),
    Literal<Dados104>(143, 143, "1"),
    Campo<Dados104>(144, 151, CampoDate, [](const Dados104& d) -> V104 { return d.c.Agora.date(); }),
    Campo<Dados104>(152, 157, CampoTime, [](const Dados104& d) -> V104 { return d.c.Agora.time(); }),
    Campo<Dados104>(158, 163, CampoNumber, [](const Dados104& d) -> V104 { return Sequencia104(d.c); }),
    Campo<Dados104>(164, 166, CampoRaw,
                    [](const Dados104& d) -> V104 {
                      return TextoModalidade4_104(d.c) ? QStringLiteral("050") : QStringLiteral("030");
                    }),
    Literal<Dados104>(167, 171, "00000"),
    Brancos<Dados104>(172, 191),
    Campo<Dados104>(192, 211, CampoText,
                    [](const Dados104& d) -> V104 {
                      return TextoModalidade4_104(d.c) ? QStringLiteral("REMESSA-PRODUÇÃO") : QString();
                    }),
    Brancos<Dados104>(212, 240),
};

const Campo104 kCabecalhoLote104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "0001"),
    Literal<Dados104>(8, 8, "1"),
    Literal<Dados104>(9, 9, "R"),
    Literal<Dados104>(10, 11, "01"),
    Literal<Dados104>(12, 13, "00"),
    Campo<Dados104>(14, 16, CampoRaw,
                    [](const Dados104& d) -> V104 {
                      return Modalidade4_104(d.c) ? QStringLiteral("030") : QStringLiteral("020");
                    }),
    Literal<Dados104>(17, 17, " "),
    Literal<Dados104>(18, 18, "2"),
    Campo<Dados104>(19, 33, CampoNumber, [](const Dados104& d) -> V104 { return d.c.Cgc; }),
    Campo<Dados104>(34, 73, CampoRaw, [](const Dados104& d) -> V104 { return ContaLote104(d); }),
    Campo<Dados104>(74, 103, CampoText, [](const Dados104& d) -> V104 { return d.c.Raz; }),
    Brancos<Dados104>(104, 143),
    Brancos<Dados104>(144, 183),
    Campo<Dados104>(184, 191, CampoNumber, [](const Dados104& d) -> V104 { return Sequencia104(d.c); }),
    Campo<Dados104>(192, 199, CampoDate, [](const Dados104& d) -> V104 { return d.c.Agora.date(); }),
    Zeros<Dados104>(200, 207),
    Brancos<Dados104>(208, 240),
};

// The wallet of the title; in other modality an instalment without one
// takes the form's.
QString Carteira104(const Dados104& d) {
  const QString& car = d.t->Cobranca.Car;
  if (car.isEmpty() && !Modalidade4_104(d.c)) return d.c.Car;
  return car;
}

// Our-number (47-57, other modality): eleven zeros for wallet "11", else ten
// digits and the modulo 11 digit of the number as stored.
QString NossoNumero104(const Dados104& d) {
  if (Carteira104(d) == QLatin1String("11")) return Zeros104(11);
  return Num104(d.t->NumBlo, 10) + Modulo11(d.t->NumBlo, 9, false, QStringLiteral("0"));
}

// Segment P 23-57.
QString ContaTitulo104(const Dados104& d) {
  const RemessaContexto& c = d.c;
  if (Modalidade4_104(c))
    return DigitoAgencia104(c) + Num104(UltimosSeis104(c), 6) + Zeros104(11) + Num104(d.t->NumBlo, 17);
  return Num104(c.AgeDig, 1) + Num104(c.Con, 12) + Num104(c.CcDig, 1) +
         FormatarCampoRemessa(c.CodCedDig, 1, CampoText) + Brancos104(9) + NossoNumero104(d);
}

QString CarteiraSegunda104(const Dados104& d) {
  const QString segunda = Carteira104(d).mid(1, 1);
  if (TextoModalidade4_104(d.c) && segunda == QLatin1String("4")) return QStringLiteral("2");
  return segunda;
}

QString Distribuicao104(const Dados104& d) {
  if (d.c.Car == QLatin1String("11")) return QStringLiteral("1");
  const QString& dis = d.t->Cobranca.DisBlo;
  if (dis == QLatin1String("Banco")) return QStringLiteral("1");
  if (dis == QLatin1String("Cliente")) return QStringLiteral("2");
  return QStringLiteral("0");
}

QString Aceite104(const Dados104& d) { return d.c.Ace.isEmpty() ? QStringLiteral("N") : d.c.Ace.left(1); }

QString CodigoProtesto104(const Dados104& d) {
  return d.t->Cobranca.Pro == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("3");
}

QString CodigoBaixa104(const Dados104& d) {
  const QString& b = d.t->Cobranca.Bai;
  if (b == QLatin1String("1")) return QStringLiteral("1");
  if (!b.isEmpty()) return QStringLiteral("2");
  return CodigoProtesto104(d) == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
}

V104 Juros104(const Dados104& d) { return JuroMesRemessa(d.c, *d.t); }

QDate VencimentoCarencia104(const Dados104& d) { return d.t->DatVen.addDays(d.c.DiasCarencia); }

V104 RegistroLote104(const Dados104& d) { return std::int64_t(d.registro); }

const Campo104 kSegmentoP104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "0001"),
    Literal<Dados104>(8, 8, "3"),
    Campo<Dados104>(9, 13, CampoNumber, &RegistroLote104),
    Literal<Dados104>(14, 14, "P"),
    Literal<Dados104>(15, 15, " "),
    Literal<Dados104>(16, 17, "01"),
    Campo<Dados104>(18, 22, CampoNumber, [](const Dados104& d) -> V104 { return d.c.Age; }),
    Campo<Dados104>(23, 57, CampoRaw, [](const Dados104& d) -> V104 { return ContaTitulo104(d); }),
    Campo<Dados104>(58, 58, CampoRaw, [](const Dados104& d) -> V104 { return Carteira104(d).left(1); }),
    Literal<Dados104>(59, 59, "1"),
    Literal<Dados104>(60, 60, "2"),
    Campo<Dados104>(61, 61, CampoRaw, [](const Dados104& d) -> V104 { return CarteiraSegunda104(d); }),
    Campo<Dados104>(62, 62, CampoRaw, [](const Dados104& d) -> V104 { return Distribuicao104(d); }),
    Campo<Dados104>(63, 73, CampoText, [](const Dados104& d) -> V104 { return d.t->CodParRec; }),
    Brancos<Dados104>(74, 77),
    Campo<Dados104>(78, 85, CampoDate, [](const Dados104& d) -> V104 { return VencimentoCarencia104(d); }),
    Campo<Dados104>(86, 100, CampoMoney, [](const Dados104& d) -> V104 { return d.t->VlrPag; }),
    Literal<Dados104>(101, 106, "000000"),
    Literal<Dados104>(107, 108, "02"),
    Campo<Dados104>(109, 109, CampoRaw, [](const Dados104& d) -> V104 { return Aceite104(d); }),
    Campo<Dados104>(110, 117, CampoDate, [](const Dados104& d) -> V104 { return d.c.Agora.date(); }),
    Literal<Dados104>(118, 118, "2"),
    Campo<Dados104>(119, 126, CampoDate, [](const Dados104& d) -> V104 { return d.t->DatVen; }),
    Campo<Dados104>(127, 141, CampoMoney, &Juros104),
    Literal<Dados104>(142, 142, "0"),
    Campo<Dados104>(143, 150, CampoDate, [](const Dados104& d) -> V104 { return VencimentoCarencia104(d); }),
    Campo<Dados104>(151, 165, CampoMoney, [](const Dados104&) -> V104 { return Decimal(); }),
    Campo<Dados104>(166, 180, CampoMoney, [](const Dados104&) -> V104 { return Decimal(); }),
    Campo<Dados104>(181, 195, CampoMoney, [](const Dados104&) -> V104 { return Decimal(); }),
    Campo<Dados104>(196, 220, CampoText, [](const Dados104& d) -> V104 { return d.t->CodParRec; }),
    Campo<Dados104>(221, 221, CampoRaw, [](const Dados104& d) -> V104 { return CodigoProtesto104(d); }),
    Campo<Dados104>(222, 223, CampoRaw,
                    [](const Dados104& d) -> V104 { return ZerosAEsquerdaRemessa(d.t->Cobranca.DiaPro, 2); }),
    Campo<Dados104>(224, 224, CampoRaw, [](const Dados104& d) -> V104 { return CodigoBaixa104(d); }),
    Campo<Dados104>(225, 227, CampoRaw, [](const Dados104& d) -> V104 { return ZerosAEsquerdaRemessa(d.t->DiaBai, 3); }),
    Literal<Dados104>(228, 229, "09"),
    Zeros<Dados104>(230, 239),
    Brancos<Dados104>(240, 240),
};

bool Imovel104(const Dados104& d) { return d.c.Imobiliaria; }

const Campo104 kSegmentoQ104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "0001"),
    Literal<Dados104>(8, 8, "3"),
    Campo<Dados104>(9, 13, CampoNumber, &RegistroLote104),
    Literal<Dados104>(14, 14, "Q"),
    Literal<Dados104>(15, 15, " "),
    Literal<Dados104>(16, 17, "01"),
    Campo<Dados104>(18, 18, CampoRaw, [](const Dados104& d) -> V104 { return QString::number(d.t->Pes); }),
    Campo<Dados104>(19, 33, CampoNumber, [](const Dados104& d) -> V104 { return d.t->Cgc; }),
    Campo<Dados104>(34, 73, CampoText, [](const Dados104& d) -> V104 { return d.t->Raz; }),
    Campo<Dados104>(74, 153, CampoRaw, [](const Dados104& d) -> V104 { return EnderecoPagadorRemessa(d.c, *d.t); }),
    Literal<Dados104>(154, 154, "0"),
    Zeros<Dados104>(155, 169),
    Brancos<Dados104>(170, 209),
    Brancos<Dados104>(210, 212),
    Brancos<Dados104>(213, 232),
    Brancos<Dados104>(233, 240),
};

// "%9.2n": two decimals with the thousands separator, right-aligned in nine.
QString Valor104(const Decimal& v) { return v.Formatar(2, true).rightJustified(9, u' '); }

// An event line of segment R: name, the period (event 10) and the value.
QString LinhaEvento104(const EventoRemessa& e, const QDate& vencimento) {
  if (e.Eve.isEmpty()) return QString();
  const QString periodo = e.CodEveFin == 10 ? vencimento.toString(QStringLiteral("dd/MM")) + QStringLiteral(" A ") +
                                                  vencimento.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yy"))
                                            : Brancos104(15);
  return e.Eve.leftJustified(13, u' ') + u' ' + periodo + u' ' + Valor104(e.ValEve);
}

// The first two events of codes 10 and 104, in the order read.
QStringList LinhasEventos104(const TituloRemessa& t) {
  QStringList linhas;
  for (const EventoRemessa& e : t.Eventos) {
    if (linhas.size() == 2) break;
    if (e.CodEveFin == 10 || e.CodEveFin == 104) linhas << LinhaEvento104(e, t.DatVen);
  }
  while (linhas.size() < 2) linhas << QString();
  return linhas;
}

// The first four owner-transfer events.
QStringList LinhasRepasse104(const TituloRemessa& t) {
  QStringList linhas;
  for (const EventoRemessa& e : t.Repasses) {
    if (linhas.size() == 4) break;
    linhas << (e.Eve.isEmpty() ? QString() : e.Eve.leftJustified(30, u' ') + u' ' + Valor104(e.ValEve));
  }
  while (linhas.size() < 4) linhas << QString();
  return linhas;
}

QString Linha104(const QStringList& linhas, int i) { return FormatarCampoRemessa(linhas.at(i), 40, CampoText); }

QString Mensagens104(const Dados104& d) {
  if (!Imovel104(d)) return Brancos104(80);
  const QStringList l = LinhasEventos104(*d.t);
  return Linha104(l, 0) + Linha104(l, 1);
}

QString DescontoMulta104(const Dados104& d) {
  return Modalidade4_104(d.c) ? Zeros104(48) : Brancos104(48);
}

const Campo104 kSegmentoR104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "0001"),
    Literal<Dados104>(8, 8, "3"),
    Campo<Dados104>(9, 13, CampoNumber, &RegistroLote104),
    Literal<Dados104>(14, 14, "R"),
    Literal<Dados104>(15, 15, " "),
    Literal<Dados104>(16, 17, "01"),
    Campo<Dados104>(18, 65, CampoRaw, [](const Dados104& d) -> V104 { return DescontoMulta104(d); }),
    Literal<Dados104>(66, 66, "2"),
    Campo<Dados104>(67, 74, CampoDate, [](const Dados104& d) -> V104 { return VencimentoCarencia104(d); }),
    Campo<Dados104>(75, 89, CampoMoney, [](const Dados104& d) -> V104 { return d.c.PercentualMulta; }),
    Brancos<Dados104>(90, 99),
    Campo<Dados104>(100, 179, CampoRaw, [](const Dados104& d) -> V104 { return Mensagens104(d); }),
    Brancos<Dados104>(180, 240),
};

QString Repasses104(const Dados104& d) {
  const QStringList l = LinhasRepasse104(*d.t);
  return Linha104(l, 0) + Linha104(l, 1) + Linha104(l, 2) + Linha104(l, 3);
}

const Campo104 kSegmentoS104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "0001"),
    Literal<Dados104>(8, 8, "3"),
    Campo<Dados104>(9, 13, CampoNumber, &RegistroLote104),
    Literal<Dados104>(14, 14, "S"),
    Literal<Dados104>(15, 15, " "),
    Literal<Dados104>(16, 17, "01"),
    Literal<Dados104>(18, 18, "3"),
    Campo<Dados104>(19, 178, CampoRaw, [](const Dados104& d) -> V104 { return Repasses104(d); }),
    Brancos<Dados104>(179, 218),
    Brancos<Dados104>(219, 240),
};

const Campo104 kRodapeLote104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "0001"),
    Literal<Dados104>(8, 8, "5"),
    Brancos<Dados104>(9, 17),
    Campo<Dados104>(18, 23, CampoNumber, [](const Dados104& d) -> V104 { return std::int64_t(d.registro + 2); }),
    Zeros<Dados104>(24, 29),
    Zeros<Dados104>(30, 46),
    Campo<Dados104>(47, 69, CampoRaw,
                    [](const Dados104& d) -> V104 {
                      return TextoModalidade4_104(d.c) ? Zeros104(23) : Brancos104(23);
                    }),
    Zeros<Dados104>(70, 75),
    Zeros<Dados104>(76, 92),
    Brancos<Dados104>(93, 123),
    Brancos<Dados104>(124, 240),
};

const Campo104 kRodapeArquivo104[] = {
    Literal<Dados104>(1, 3, "104"),
    Literal<Dados104>(4, 7, "9999"),
    Literal<Dados104>(8, 8, "9"),
    Brancos<Dados104>(9, 17),
    Literal<Dados104>(18, 23, "000001"),
    Campo<Dados104>(24, 29, CampoNumber, [](const Dados104& d) -> V104 { return std::int64_t(d.registro + 4); }),
    Brancos<Dados104>(30, 35),
    Brancos<Dados104>(36, 240),
};

void EscreverTitulo104(ArquivoRemessa& arquivo, Dados104& d) {
  const QString quem = QStringLiteral("Parcela %1").arg(d.t->CodParRec);
  ++d.registro;
  EscreverRegistroRemessa(arquivo, kSegmentoP104, d, quem + QStringLiteral(", segmento P"));
  ++d.registro;
  EscreverRegistroRemessa(arquivo, kSegmentoQ104, d, quem + QStringLiteral(", segmento Q"));
  ++d.registro;
  EscreverRegistroRemessa(arquivo, kSegmentoR104, d, quem + QStringLiteral(", segmento R"));
  if (!d.c.Imobiliaria) return;
  ++d.registro;
  EscreverRegistroRemessa(arquivo, kSegmentoS104, d, quem + QStringLiteral(", segmento S"));
}

}  // namespace

ResultadoRemessa GerarRemessa104_240(const RemessaContexto& contexto, const std::vector<TituloRemessa>& titulos,
                                     ArquivoRemessa& arquivo) {
  ResultadoRemessa r;
  Dados104 d{contexto};
  EscreverRegistroRemessa(arquivo, kCabecalhoArquivo104, d, QStringLiteral("Cabeçalho do arquivo"));
  EscreverRegistroRemessa(arquivo, kCabecalhoLote104, d, QStringLiteral("Cabeçalho do lote 1"));
  for (const TituloRemessa& t : titulos) {
    if (t.VlrPag <= Decimal()) continue;
    d.t = &t;
    EscreverTitulo104(arquivo, d);
    r.Parcelas.insert(r.Parcelas.end(), t.Parcelas.begin(), t.Parcelas.end());
  }
  EscreverRegistroRemessa(arquivo, kRodapeLote104, d, QStringLiteral("Rodapé do lote 1"));
  EscreverRegistroRemessa(arquivo, kRodapeArquivo104, d, QStringLiteral("Rodapé do arquivo"));
  return r;
}
