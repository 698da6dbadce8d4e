object Q21_10: TQ21_10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 273
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<T1>Was your car disposed of, lost or destroyed ?<.>')
  end
end
