#pragma once
// Receipt layouts for the tests: every layout file of the receipt prints its
// own name and, in each band, a marker and every value the band may be
// handed, so that the recorded output reads as a log of the bands.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace recibo_fixture {

inline QString Layout(const QString& titulo) {
  const QList<QPair<QString, QStringList>> faixas = {
      {"pIniRel",
       {"Numero", "ParFim", "NumPar", "Valor", "Juros", "CodDev", "Devedor", "CGCDevedor", "Fornecedor",
        "CgcFornecedor", "Extenso", "Referencia", "Periodo", "PeriodoTexto", "Cheque", "Dia", "Mes", "Ano",
        "Emitente", "GCGEmitente", "DataEmi", "bloqueto", "Vencimento", "Pagamento", "Locatario", "CgcLocatario",
        "Reajuste", "VenContrato", "DataEmiBol", "FoneCat", "EnderecoCAt", "CidadeCat", "UfCat", "CepCat",
        "Categoria"}},
      {"pNiv1", {}},
      {"pNiv2", {"Ban", "Age", "Cc", "Ch", "Val", "DatPre"}},
      {"pNiv3", {"CodRec", "NumPar", "ValPag", "ValDif"}},
      {"pFinRel",
       {"Valor", "Juros", "Referencia", "BanFor", "AgeFor", "CcFor", "Devedor", "CgcDevedor", "Emitente",
        "CgcEmitente"}},
  };
  QString t = "[Configuracao]\nVersao=2\n[Configuracoes]\nWidth=2100\nHeight=2970\nPageSize=9\n";
  QString objetos;
  int n = 0;
  for (const auto& [faixa, nomes] : faixas) {
    t += "[" + faixa + "]\nHeight=40\n";
    auto rotulo = [&](const QString& legenda) {
      objetos += QString("[Label_%1]\nCaption=%2\nParent=%3\nTop=0\nLeft=0\nWidth=4000\nHeight=10\n"
                         "Font.Name=Arial\nFont.Size=6\n")
                     .arg(++n, 3, 10, QChar('0'))
                     .arg(legenda, faixa);
    };
    rotulo(faixa == "pIniRel" ? "<" + faixa + " " + titulo + ">" : "<" + faixa + ">");
    for (const QString& nome : nomes) {
      rotulo(nome + ":");
      rotulo("<<" + nome + ">>");
    }
    if (faixa == "pNiv1") rotulo("<<@MotEve>>");
  }
  return t + objetos;
}

// Writes every receipt layout into the program folder.
inline void EscreverLayouts(const PastaTeste& pasta) {
  for (const char* nome : {"ImpRec", "ImpRecLoc", "ImpRecAvu", "ImpRep", "ImpRepLoc", "ImpBolSim"}) {
    QFile f(pasta.Arquivo(QString("ini/%1.ini").arg(nome)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) continue;
    f.write(Layout(nome).replace("\n", "\r\n").toUtf8());
  }
}

// The texts of the recorded pages, one per line, pages separated by "----".
inline QByteArray Bandas(const SaidasGravadas& gravadas) {
  static const QRegularExpression texto(R"re(^texto -?\d+ -?\d+ "(.*)" \S+ \d+)re");
  QStringList linhas;
  for (const TrabalhoGravado& t : gravadas.Trabalhos())
    for (const QStringList& pagina : t.paginas) {
      linhas << "----";
      for (const QString& l : pagina) {
        const auto m = texto.match(l);
        if (m.hasMatch()) linhas << m.captured(1);
      }
    }
  return (linhas.join('\n') + '\n').toUtf8();
}

}  // namespace recibo_fixture
