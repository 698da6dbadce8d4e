object Q39_03: TQ39_03
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T3 - Tax Offsets - Superannuation Contributions, Annuity or Pension'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 46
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
      '<T1>Does your annuity or pension qualify for a tax offset?<.>')
  end
  object TextLbl1: TTextLbl
    Left = 8
    Top = 56
    Width = 450
    Height = 150
    Text.Strings = (
      'You may be able to claim a tax offset on an Australian superannuation'
      'annuity or pension that you showed at Income - Item 7 when:'
      '<X8>-<X24>it is a death or disability pension or annuity, or'
      '<X8>-<X24>you were aged 55 or more before 1 July 2000, or'
      '<X8>-<X24>you turned 55 during 2000-2001 (the offset is then for the part'
      '<X24>of the year after your 55th birthday).')
  end
end
