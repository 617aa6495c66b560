#include "masterdata/parties/ficha_texto_cliente.h"

#include "foundation/impressao/comandos.h"
#include "foundation/impressao/posicao.h"

namespace {
QString CodigoFicha(const QString& cod) { return cod.rightJustified(4, u'0'); }
QString CodigosImpressora(const QByteArray& a, const QByteArray& b = {}) { return QString::fromLatin1(a + b); }
}  // namespace

void EscreverFichaTextoCliente(QIODevice& saida, const FichaTextoCliente& ficha, int esq, const tComImp& codigos) {
  const auto c = ficha.campo;
  auto em = [&saida, esq](int coluna, int linha, const QString& texto) { EscreverNaPosicao(esq + coluna, linha, texto, saida); };
  const QString tracos(71, u'-');
  em(1, 1, c("raz") + CodigosImpressora(codigos.desl.Negrito));
  em(68, 1, CodigoFicha(c("cod")));
  if (c("fan") != c("raz")) em(1, 2, c("fan"));
  em(1, 3, QStringLiteral("Cnpj: ") + c("cgc"));
  em(30, 3, QStringLiteral("I.E.: ") + c("ins"));
  em(56, 3, QStringLiteral("Nasc: ") + c("datnas"));
  em(1, 5, QStringLiteral("Endereço: ") + c("rua"));
  em(1, 6, QStringLiteral("Bairro: ") + c("bai").left(19));
  em(29, 6, QStringLiteral("Cidade: ") + ficha.cidade.left(11));
  em(51, 6, QStringLiteral("UF: ") + ficha.uf);
  em(58, 6, QStringLiteral("Cep: ") + c("cep"));
  em(1, 7, QStringLiteral("Tempo de Moradia: ") + c("temmor"));
  em(40, 7, QStringLiteral("Aluguel: ") + c("valalu"));
  em(1, 8, QStringLiteral("Telefone: ") + c("fon"));
  em(40, 8, QStringLiteral("fax: ") + c("fax"));
  em(1, 9, tracos);
  em(1, 10, QStringLiteral("Emprego: ") + c("emp"));
  em(48, 10, QStringLiteral("Tel: ") + c("telemp"));
  em(1, 11, QStringLiteral("Endereço: ") + c("endemp"));
  em(1, 12, QStringLiteral("função: ") + c("fun"));
  em(35, 12, QStringLiteral("Renda: ") + c("ren"));
  em(50, 12, QStringLiteral("Tempo: ") + c("tememp"));
  em(1, 13, tracos);
  em(1, 14, QStringLiteral("Pai: ") + c("pai"));
  em(33, 14, QStringLiteral("Mae: ") + c("mae"));
  em(1, 15, tracos);
  em(1, 16, QStringLiteral("Esposa(o): ") + c("con"));
  em(56, 16, QStringLiteral("Nasc: ") + c("condatnas"));
  em(1, 17, QStringLiteral("Emprego: ") + c("conemp"));
  em(1, 18, QStringLiteral("Funçao: ") + c("confun"));
  em(44, 18, QStringLiteral("Renda: ") + c("conren"));
  em(1, 19, tracos);
  em(1, 20, QStringLiteral("Referência 01: ") + c("infcom1"));
  em(1, 21, QStringLiteral("Referência 02: ") + c("infcom2"));
  em(1, 22, QStringLiteral("Referência 03: ") + c("infcom3"));
  em(1, 23, QStringLiteral("Ref. Banc....: ") + c("infcom4"));
  em(1, 24, QStringLiteral("SCPC: ") + c("spc"));
  em(1, 25, QStringLiteral("Avalista: ") + c("codcli"));
  em(15, 25, c("cli"));
  em(1, 26, QStringLiteral("Data: ") + ficha.hoje.toString(QStringLiteral("dd/MM/yyyy")));
  em(32, 26, QString(40, u'_'));
  em(50, 27, QStringLiteral("Ass."));
  em(32, 29, QString(40, u'_'));
  em(41, 30, QStringLiteral("Visto para Autorização"));
  em(0, 32, QStringLiteral("Obs.:") + QString(66, u'_'));
  SaltarPagina(saida);
  em(1, 1, CodigosImpressora(codigos.liga.Negrito, codigos.liga.TamanhoDuplo));
  em(1, 1, CodigoFicha(c("cod")) + QStringLiteral("  ") + c("raz") +
               CodigosImpressora(codigos.desl.Negrito, codigos.desl.TamanhoDuplo));
}
