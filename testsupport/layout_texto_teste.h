#pragma once
// A text-mode layout for print tests: each band prints the values the
// report names, one line each ("band.name: value"), into saida.txt, so the
// recorded output never depends on the machine's fonts.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

using BandaTeste = std::pair<QString, QStringList>;   // band, names printed as "name: <<name>>"

// A text-mode layout into saida.txt, one line per named value, each altura
// design pixels below the last (a band of many values needs more room so
// that no two share a text line).
inline QByteArray LayoutImpressaoTeste(const std::vector<BandaTeste>& bandas, const QString& extra = {},
                                       int altura = 16) {
  QString s = "[Configuracao]\r\nVersao=2\r\n\r\n[Configuracoes]\r\nQuantidadeCopias=1\r\nArquivo=1\r\nSaida=saida.txt\r\n" +
              extra + "\r\n";
  int n = 0;
  for (const auto& [banda, nomes] : bandas) {
    s += "[" + banda + "]\r\nHeight=" + QString::number(altura * std::max<qsizetype>(1, nomes.size())) + "\r\nWidth=745\r\n\r\n";
    for (int i = 0; i < nomes.size(); ++i) {
      const auto rotulo = [&](const QString& caption, int left) {
        s += QString("[Label_%1]\r\nCaption=%2\r\nTop=%3\r\nLeft=%4\r\nFont.Size=8\r\nFont.Name=Arial\r\nParent=%5\r\n\r\n")
                 .arg(++n, 3, 10, QChar('0'))
                 .arg(caption)
                 .arg(altura * i)
                 .arg(left)
                 .arg(banda);
      };
      const QString nome = nomes[i].startsWith("<<") ? nomes[i].mid(2).chopped(2) : nomes[i];
      rotulo(banda + "." + nome + ":", 0);
      rotulo(nomes[i].startsWith("<<") ? nomes[i] : "<<" + nomes[i] + ">>", 200);
    }
  }
  return s.toUtf8();
}
