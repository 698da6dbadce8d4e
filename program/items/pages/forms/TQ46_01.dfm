object Q46_01: TQ46_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A1 - Other Items - Under 18 Excepted Net Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 685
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
      '<T1>Did any of the following apply to you at 30 June 2001?<.>'
      '<T1>Were you:<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 52
    Width = 450
    Height = 290
    Text.Strings = (
      '<X8>-<X24>working full-time, and not going back to full-time study'
      '<X24>before 1 July 2002'
      '<X8>-<X24>in full-time work for more than 3 months of the year'
      '<X8>-<X24>receiving a disability support pension or a rehabilitation'
      '<X24>allowance, or was a carer allowance paid for you'
      '<X8>-<X24>permanently blind'
      '<X8>-<X24>permanently disabled'
      '<X8>-<X24>receiving a double orphan pension, with little support from'
      '<X24>your family'
      '<X8>-<X24>unable to work full-time because of a permanent disability,'
      '<X24>with little support from your family?')
  end
end
