#pragma once
// "Inserir Fornecedor" of the quotation form answered in its panel
// ("fInsFor"): the supplier's code typed into "Fornecedor:", or the
// supplier found by name through the lookup a letter typed there opens;
// then "Inserir".
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/geral/edit_find.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/ui/form.h"
#include "testsupport/dialogos_roteiro.h"

namespace insercao_fornecedor {
inline int Inserir(QWidget& painel) {
  painel.findChild<QPushButton*>(QStringLiteral("bInsFor"))->click();
  return int(mrOk);
}
inline QLineEdit* CampoFornecedor(QWidget& painel) {
  return painel.findChild<tEditFind*>(QStringLiteral("eCodFor"))->EditCodigo();
}
}  // namespace insercao_fornecedor

inline void EsperarFornecedorPorCodigo(DialogosRoteiro& dialogos, const QString& codigo) {
  dialogos.EsperarModal("fInsFor", [codigo](QWidget& w) {
    QTest::keyClicks(insercao_fornecedor::CampoFornecedor(w), codigo);
    return insercao_fornecedor::Inserir(w);
  });
}

// The first letter of busca opens the lookup, which finds busca.
inline void EsperarFornecedorPorNome(DialogosRoteiro& dialogos, const QString& busca) {
  dialogos.EsperarModal("fInsFor", [busca](QWidget& w) {
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* campo = insercao_fornecedor::CampoFornecedor(w);
    campo->setFocus();
    QTest::keyClick(campo, busca.at(0).toLatin1());
    return insercao_fornecedor::Inserir(w);
  });
  dialogos.EsperarModal("FinGer", [busca](QWidget& w) {
    static_cast<TFinGer&>(w).eFind->setText(busca);
    return int(mrOk);
  });
}
