object Q29_02a: TQ29_02a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D6 - Deductions - Interest and Dividends'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 613
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 148
    Text.Strings = (
      'You have not shown any gross interest at Income - Item 10 or any'
      'dividends at Income - Item 11.'
      ''
      '<T1>Do you wish to insert a value of zero at Income - Item10 - gross interest<.>'
      '<T1>and Income - Item 11 - dividends?<.>'
      ''
      'Answer Yes to claim these deductions against a nil interest and'
      'dividend income; answer No and no deduction is claimed here.')
  end
end
