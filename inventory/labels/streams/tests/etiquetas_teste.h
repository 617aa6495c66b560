#pragma once
// Fixtures of the label stream tests: layouts written into the test's
// program folder, item lines, and the golden files under tests/dados.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/ini/ini.h"
#include "inventory/labels/streams/layout_etiqueta.h"
#include "inventory/labels/streams/pedido_etiquetas.h"
#include "testsupport/pasta_teste.h"

namespace etiquetas_teste {

using Chaves = QMap<QString, QString>;

// The layout "Teste" of the kind's file the stream will read.
inline void GravarLayout(SaidaEtiqueta saida, int tipo, const Chaves& chaves, const QString& secao = "Teste") {
  TIni ini(ArquivoLayoutEtiqueta(saida == SaidaEtiqueta::EPL2, tipo));
  ini.WriteString("Tipos", secao, {});
  for (auto i = chaves.cbegin(); i != chaves.cend(); ++i) ini.WriteString(secao, i.key(), i.value());
  ini.Gravar();
}

// chaves with one key set.
inline Chaves ComChave(Chaves chaves, const QString& chave, const QString& valor) {
  chaves.insert(chave, valor);
  return chaves;
}

// An item line: the fields given, the rest up to quantos empty, each
// followed by a TAB.
inline QString Linha(const QStringList& campos, int quantos) {
  QStringList f = campos;
  while (f.size() < quantos) f.append(QString());
  return f.join('\t') + '\t';
}

// A product line of code cod and qtd labels (the other fields fixed).
inline QString Produto(const QString& cod, const QString& qtd, const QString& mer = "CAMISA") {
  return Linha({cod, qtd, "REF1", mer, "UN", "     12,50", "001", "ROUPAS", "002", "CAMISAS", "003", "VERAO",
                "7", "AZUL", "M", "MARCA", "7891234567895", "P - M - G", "7 - 8", "FORN", "55", "99"},
               22);
}

inline std::vector<LinhaEtiqueta> Marcadas(const QStringList& textos) {
  std::vector<LinhaEtiqueta> r;
  for (const QString& t : textos) r.push_back({t, true});
  return r;
}

inline QByteArray LerArquivo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString CaminhoDourado(const QString& nome) {
  return PastaTeste::Fontes() + "/inventory/labels/streams/tests/dados/" + nome;
}

// The bytes against tests/dados/<nome>; ATUALIZAR_DOURADOS=1 rewrites it.
inline void CompararDourado(const QByteArray& obtido, const QString& nome) {
  const QString caminho = CaminhoDourado(nome);
  if (qEnvironmentVariableIntValue("ATUALIZAR_DOURADOS") == 1) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obtido);
  }
  const QByteArray esperado = LerArquivo(caminho);
  ASSERT_FALSE(esperado.isEmpty()) << "falta o arquivo " << caminho.toStdString();
  EXPECT_EQ(obtido, esperado) << nome.toStdString();
}

}  // namespace etiquetas_teste
