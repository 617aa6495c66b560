#pragma once
// The ground of the nota fiscal header tests: a fresh database with the
// form registered, today fixed, the company's NF-e settings, a few CFOPs,
// taxes and products, and the helpers that write notes and items and type
// into the form as a person does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/registro.h"
#include "invoicing/tests/nota_formulario_teste.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/empresa.h"
#include "testsupport/banco_cadastro_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

class NotaCabecalhoTeste : public NotaFormularioBase {
protected:
  void SetUp() override {
    NotaFormularioBase::SetUp();
    if (HasFatalFailure()) return;
    GravarNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUf=SP\r\n[Geral]\r\nSerNotFisSer=\r\n");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('5102', 'Venda de mercadoria', 1), "
         "('1102', 'Compra', 1), ('3102', 'Compra do exterior', 1), ('6202', 'Devolução', 1)");
    Exec("insert into imposto (cod, imp, ope) values (1, 'ICMS', 'D'), (2, 'IPI', 'C'), (3, 'OBS', 'N')");
  }
  // An own note of model 55, series 001; mais: "coluna = valor, ..." set after.
  void Nota(int c, int cod, const QString& mais = {}) {
    conexao->ExecSQL("insert into notfis (c, cod, proter, mod, ser, cgcemi, clifor, razsoc, rua, cid, uf, cfop, "
                     "natope, datemi, imp, can) values ($1, $2, 'P', '55', '001', '11222333000181', 'C', 'Ana', "
                     "'Rua', 'Campinas', 'SP', '5102', 'Venda', '2026-06-15', 0, 0)",
                     {c, cod});
    Exec("select setval(pg_get_serial_sequence('notfis', 'c'), (select max(c) from notfis))");
    if (!mais.isEmpty()) conexao->ExecSQL("update notfis set " + mais + " where c = $1", {c});
  }
  void Item(int cod, int c, const QString& qua, const QString& valVen, const QString& cfo = QStringLiteral("5102"),
            int codMer = 0) {
    conexao->ExecSQL("insert into itenotfi (cod, cnotfis, codnotfis, codmer, qua, valven, cfo) values ($1, $2, "
                     "(select cod from notfis where c = $2), nullif($3, 0), $4::numeric, $5::numeric, $6)",
                     {cod, c, codMer, qua, valVen, cfo});
    Exec("select setval(pg_get_serial_sequence('itenotfi', 'cod'), (select max(cod) from itenotfi))");
  }
  template <class F>
  std::unique_ptr<F> Abrir() {
    auto f = std::make_unique<F>();
    f->Show();
    // Focus moves as on a desktop: leaving an edit writes its field.
    QWidget* janela = f->window();
    janela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela, 2000));
    return f;
  }
};

}  // namespace
