#pragma once
// The controls a stand-in for the fiscal e-mail form carries, as the fiscal
// files hand them over: the attachment, address, month and invoice fields
// and a "PageControl1" with the given pages.  Each test keeps its own form
// class (and slots) and builds it with this.
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <initializer_list>

inline void MontarEmailFiscalFalso(QWidget& form, std::initializer_list<const char*> paginas) {
  form.setObjectName("formEnvEmailNFE");
  for (const char* nome : {"ediAnexo", "eMail", "eMesAno", "eNotFisNum"}) (new QLineEdit(&form))->setObjectName(nome);
  auto* controle = new QTabWidget(&form);
  controle->setObjectName("PageControl1");
  for (const char* nome : paginas) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    controle->addTab(p, nome);
  }
}
