object Q45_01: TQ45_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'C1 - Other Items - Credit for Interest on Early Payments'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 39
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<T1>During 2000-2001 did you make any of the following payments to<.>'
      '<T1>the Corvath Revenue Commission more than 14 days before the<.>'
      '<T1>due date (referred to below as early payments):<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 84
    Width = 450
    Height = 260
    Text.Strings = (
      '<X8>-<X24>income tax and Medicare levy'
      '<X8>-<X24>a Higher Education Contribution Scheme (HECS) debt'
      '<X8>-<X24>a Student Financial Supplement Scheme debt'
      '<X8>-<X24>interest on distributions from non-resident trust estates'
      '<X8>-<X24>an income tax penalty'
      '<X8>-<X24>general interest charge, or other interest charged on'
      '<X24>amounts you owed.'
      ''
      '<X0>Do not claim interest on an early payment for which you have already'
      '<X0>asked the Corvath to pay you the interest directly.')
  end
end
