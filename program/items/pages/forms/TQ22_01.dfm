object Q22_01: TQ22_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D2 - Deductions - Work Related Travel Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 174
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<T1>Did you have any travel expenses relating to your work as an<.>'
      '<T1>employee ?<.>')
  end
end
