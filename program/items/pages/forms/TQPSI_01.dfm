object QPSI_01: TQPSI_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 478
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 230
    Text.Strings = (
      '<T1>Did you receive personal services income as a SOLE TRADER including'
      'personal services income:<.>'
      ''
      '  - under a PAYG voluntary agreement,'
      '  - where tax was withheld because you did not quote your Australian'
      'Business Number (ABN),'
      '  - as an independent contractor under a labour hire arrangement,'
      '  - from specified payments made through two government services (for'
      'example, as a tutor or a'
      '    translator), or'
      '  - from any other source?'
      ''
      'If you received such income as an employee, or through a company,'
      'partnership or trust, do not show it here: it belongs at item 8, attributed'
      'personal services income.')
  end
end
