#pragma once
// A text-mode layout for the document printouts' tests: one line per named
// value of each band, "band.name:" then its value.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// One line per named value: "band.name:" then its value; the text goes to
// the file saida.
inline QByteArray LayoutPedidoTeste(const std::vector<std::pair<QString, QStringList>>& bandas,
                                    const QString& saida = QStringLiteral("pedido.txt")) {
  QString s = "[Configuracao]\r\nVersao=2\r\n\r\n[Configuracoes]\r\nQuantidadeCopias=1\r\nArquivo=1\r\nSaida=" + saida +
              "\r\n\r\n";
  int n = 0;
  for (const auto& [banda, nomes] : bandas) {
    s += "[" + banda + "]\r\nHeight=" + QString::number(16 * std::max<qsizetype>(1, nomes.size())) + "\r\nWidth=745\r\n\r\n";
    for (int i = 0; i < nomes.size(); ++i)
      for (const auto& [legenda, esquerda] :
           std::initializer_list<std::pair<QString, int>>{{banda + "." + nomes[i] + ":", 0}, {"<<" + nomes[i] + ">>", 200}})
        s += QString("[Label_%1]\r\nCaption=%2\r\nTop=%3\r\nLeft=%4\r\nFont.Size=8\r\nFont.Name=Arial\r\nParent=%5\r\n\r\n")
                 .arg(++n, 3, 10, QChar('0'))
                 .arg(legenda)
                 .arg(16 * i)
                 .arg(esquerda)
                 .arg(banda);
  }
  return s.toUtf8();
}

}  // namespace
