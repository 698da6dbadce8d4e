object Q38_10: TQ38_10
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 797
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 130
    Text.Strings = (
      '<S12;T1>Dependent spouse<.>'
      ''
      '<T1>Did you have a dependent spouse - married or de facto - and were you<.>'
      '<T1>- unable to claim a spouse tax offset at item T1 because you had a<.>'
      '<T1>spouse and dependent children or<.>'
      '<T1>- required to reduce your claim because you, or your spouse during any<.>'
      '<T1>period they were your spouse, received family tax benefit (FTB) Part<.>'
      '<T1>B?<.>')
  end
end
