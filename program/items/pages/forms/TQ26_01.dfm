object Q26_01: TQ26_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'L1 - Losses - Tax Losses of Earlier Income Years'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 56
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object QuestionLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 52
    Text.Strings = (
      '<T1>Do you have any tax losses of earlier income years that you can deduct<.>'
      '<T1>this year?<.>')
  end
end
