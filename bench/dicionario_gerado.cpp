#include "bench/dicionario_gerado.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "foundation/sessao/sessao.h"

QByteArray GerarDicionario(int colunas) {
  static const char* const tipos[] = {"character(40)", "integer", "numeric", "date", "double precision",
                                      "smallint", "text", "character(10)", "time", "boolean"};
  QByteArray tabelas = "[geral]\r\nconferido=0\r\n[tabelas]\r\n", campos;
  for (int t = 0; t < TabelasGeradas; ++t) {
    const QByteArray nome = "tab" + QByteArray::number(t);
    tabelas += nome + "=Tabela " + QByteArray::number(t) + "\r\n";
    campos += "[" + nome + ".campos]\r\ncod=autoinc*\r\n";
    for (int c = 1; c < colunas; ++c)
      campos += "campo" + QByteArray::number(c) + "=" + tipos[c % 10] + "\r\n";
    campos += "[" + nome + ".indices]\r\ncod=1\r\ncampo1=1\r\n";
  }
  return tabelas + campos;
}

void GravarDicionarioGerado(const char* arquivo, int colunas) {
  QDir(PastaSistema).mkpath("ini");
  QFile f(PastaSistema + "/ini/" + arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("não foi possível gravar o dicionário");
  f.write(GerarDicionario(colunas));
}
